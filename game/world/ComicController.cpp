/*
 * Decides which of two containers a comic spot shows and opens the comic on request. Start reads
 * the saved flag for the comic's id; ShowComicFirstTime clears it, so later starts choose the
 * repeat container. The delayed variant runs RepeatWait on the shared coroutine runner, fills an
 * image as progress, and can be cancelled until the comic opens.
 */
#include "game/world/ComicController.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/ui/ComicScreen.h"

namespace gloam {

const StowSpecificPathSaveHelper& ComicController::db() {
    // Created on the first call and then shared by all comic controllers, which keep their flags
    // apart by comic id.
    static const StowSpecificPathSaveHelper helper(kSaveFile);
    return helper;
}

void ComicController::Awake() {
    // These strings are the names the callers use, so their spelling has to match the callers
    // exactly.
    RegisterAnimationEvent("ShowComicFirstTime", &ComicController::ShowComicFirstTime);
    RegisterAnimationEvent("ShowComic", &ComicController::ShowComic);
    RegisterAnimationEvent("ShowComicPerpetualy", &ComicController::ShowComicPerpetualy);
    RegisterAnimationEvent("CancelComicPerpetualy", &ComicController::CancelComicPerpetualy);
}

void ComicController::Start() {
    const bool firstTime = db().Load(comicId, true);
    if (engine::GameObject* container = firstTimeContainer.Get()) container->SetActive(firstTime);
    if (engine::GameObject* container = perpetualContainer.Get()) container->SetActive(!firstTime);
}

// Hides the first-time container at once, but leaves the repeat container as it is; the next Start
// picks it from the saved flag.
void ComicController::ShowComicFirstTime() {
    ShowComic();
    if (engine::GameObject* container = firstTimeContainer.Get()) container->SetActive(false);
    db().Save(comicId, false);
}

void ComicController::ShowComic() {
    if (comicId.empty()) return;
    ComicScreen::Open(comicId, comicDuration);
}

void ComicController::ShowComicPerpetualy() {
    perpetualRoutine = CoroutineRunner::Instance()->StartRoutine(RepeatWait(*this));
}

void ComicController::CancelComicPerpetualy() {
    // Stopping the routine leaves the image at its last fill, so it is emptied separately.
    CoroutineRunner::Instance()->StopCoroutineHandle(perpetualRoutine);
    if (engine::Image* image = delayImage.Get()) image->SetFillAmount(0.0f);
}

// Shows the comic once, after the delay. The routine runs on the coroutine runner and can outlast
// the controller, so the reference is resolved again on each pass and after the loop.
engine::Routine ComicController::RepeatWait(engine::Ref<ComicController> self) {
    float counter = 0.0f;
    while (true) {
        ComicController* controller = self.Get();
        if (controller == nullptr) co_return;
        // The comparison is strict: with a delay of 1 and frames of 0.25 s, the counter stands at
        // exactly 1 after four passes, the fifth raises it to 1.25, and the sixth leaves the loop.
        if (counter > controller->delayBeforeShowing) break;
        counter += engine::Time::deltaTime();
        if (engine::Image* image = controller->delayImage.Get()) {
            // A delay of zero or less shows a full image and avoids dividing by zero.
            image->SetFillAmount(controller->delayBeforeShowing > 0.0f ? counter / controller->delayBeforeShowing : 1.0f);
        }
        co_await engine::NextFrame{};
    }
    if (ComicController* controller = self.Get()) controller->ShowComic();
}

void ComicController::Reflect(engine::Fields<ComicController>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("comicId", &ComicController::comicId);
    fields.Field("comicDuration", &ComicController::comicDuration);
    fields.Field("firstTimeContainer", &ComicController::firstTimeContainer);
    fields.Field("perpetualContainer", &ComicController::perpetualContainer);
    fields.Field("delayBeforeShowing", &ComicController::delayBeforeShowing);
    fields.Field("delayImage", &ComicController::delayImage);
}

}  // namespace gloam
