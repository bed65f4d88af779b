#include "game/levels/LevelEndComicTransition.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/ui/IComicScreen.h"
#include "game/ui/LevelHUDController.h"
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
    LevelHUDController* hud = LevelHUDController::Instance().Get();
    UIFlow* flow = UIFlow::Instance().Get();
    if (hud == nullptr || flow == nullptr) throw std::invalid_argument("A comic end flow needs the level HUD");
    IScreen* screen = hud->comicScreen.type();
    auto* comic = dynamic_cast<IComicScreen*>(screen);
    if (comic == nullptr) throw std::invalid_argument("The level HUD has no comic screen for the comic end flow");
    comic->PrepareComic(comicId, comicDuration);
    flow->GoToScreen(nullptr, screen, false);
    hiddenListener_ = flow->onScreenHidden.Add([self = engine::Ref<LevelEndComicTransition>(*this)](IScreen* hidden) {
        if (LevelEndComicTransition* live = self.Get()) live->OnFinishedWatchingComic(hidden);
    });
}

void LevelEndComicTransition::OnFinishedWatchingComic(IScreen* screen) {
    if (dynamic_cast<IComicScreen*>(screen) == nullptr) return;
    if (UIFlow* flow = UIFlow::Instance().Get()) flow->onScreenHidden.Remove(hiddenListener_);
    hiddenListener_ = 0;
    if (auto done = std::move(onDone_)) done();
}

void LevelEndComicTransition::Reflect(engine::Fields<LevelEndComicTransition>& fields) {
    fields.Base<LevelEndCustomFlow>();
    fields.Field("comicId", &LevelEndComicTransition::comicId);
    fields.Field("comicDuration", &LevelEndComicTransition::comicDuration);
    fields.Field("endDelay", &LevelEndComicTransition::endDelay);
}

}  // namespace gloam
