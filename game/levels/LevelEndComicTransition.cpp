/*
 * Waits endDelay, opens the comic and holds the continuation in onDone_ until a ComicScreen is
 * hidden. Flow leads to OpenComic, which either goes on at once or registers
 * OnFinishedWatchingComic with UIFlow. Both delayed callbacks hold a Ref, so they do nothing if
 * this object has gone meanwhile.
 */
#include "game/levels/LevelEndComicTransition.h"

#include <utility>

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/ui/ComicScreen.h"
#include "game/ui/UIFlow.h"

namespace gloam {

void LevelEndComicTransition::Flow(std::function<void()> onDone) {
    UtilityFunctions::DelayedCall(
        [self = engine::Ref<LevelEndComicTransition>(*this), onDone = std::move(onDone)]() {
            LevelEndComicTransition* live = self.Get();
            if (live == nullptr) return;
            live->onDone_ = onDone;
            live->OpenComic();
        },
        endDelay);
}

void LevelEndComicTransition::OpenComic() {
    // A level without a comic screen goes on rather than waiting for a comic that never shows.
    if (!ComicScreen::Open(comicId, comicDuration)) {
        // The exchange empties onDone_ before the call, so the continuation cannot run twice even
        // if the call leads back here.
        if (auto done = std::exchange(onDone_, nullptr)) done();
        return;
    }
    hiddenListener_ = UIFlow::Instance()->onScreenHidden.Add(
        [self = engine::Ref<LevelEndComicTransition>(*this)](IScreen* hidden) {
            if (LevelEndComicTransition* live = self.Get()) live->OnFinishedWatchingComic(hidden);
        });
}

void LevelEndComicTransition::OnFinishedWatchingComic(IScreen* screen) {
    if (dynamic_cast<ComicScreen*>(screen) == nullptr) return;
    // The listener is removed before going on, so a comic hidden later does not reach this handler
    // again.
    if (UIFlow* flow = UIFlow::Instance().Get()) flow->onScreenHidden.Remove(hiddenListener_);
    hiddenListener_ = 0;
    if (auto done = std::exchange(onDone_, nullptr)) done();
}

void LevelEndComicTransition::Reflect(engine::Fields<LevelEndComicTransition>& fields) {
    fields.Base<LevelEndCustomFlow>();
    fields.Field("comicId", &LevelEndComicTransition::comicId);
    fields.Field("comicDuration", &LevelEndComicTransition::comicDuration);
    fields.Field("endDelay", &LevelEndComicTransition::endDelay);
}

}  // namespace gloam
