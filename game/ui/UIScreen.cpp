/*
 * Show and Hide both run PlayCascade, which starts the tweens and returns how long they need, then
 * leave the ending to a routine on the shared runner. In Hide the done callback runs before the
 * object is switched off, whether or not there was a wait.
 */
#include "game/ui/UIScreen.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/ui/BackButton.h"

namespace gloam {

void UIScreen::Awake() {
    for (BackButton* back : gameObject().GetComponentsInChildren<BackButton>(true)) back->screen = this;
}

float UIScreen::PlayCascade(engine::GameObject* source, bool forward) {
    int played = 0;
    for (const engine::Ref<PlayableTween>& entry : tweens) {
        PlayableTween* tween = entry.Get();
        // Null entries and the source's own tween take no slot, so the tweens after them start
        // without a gap.
        if (tween == nullptr || &tween->gameObject() == source) continue;
        float delay = tween->Style().delay.amount();
        // With cascadeDelay 0.1 and three tweens, this gives 0, 0.1 and 0.2; if the last one has
        // duration 0.4 and no delay, the returned wait is 0.3 + 0.4 = 0.7.
        float before = cascadeDelay * static_cast<float>(played);
        if (forward) {
            tween->Play(delay, before);
        } else {
            tween->PlayReverse(delay, before);
        }
        ++played;
    }
    if (tweens.empty()) return 0.0f;
    // The last tween of the list sets the length, even when it was skipped.
    float wait = cascadeDelay * static_cast<float>(played);
    if (PlayableTween* last = tweens.back().Get()) wait += last->Style().duration.amount() + last->Style().delay.amount();
    return wait;
}

void UIScreen::Show(engine::GameObject* source, OnDone onDone) {
    gameObject().SetActive(true);
    engine::EventSystem::Current().SetSelectedGameObject(defaultSelected.Get());
    float wait = PlayCascade(source, true);
    CoroutineRunner::Instance()->StartRoutine(WaitThenShown(wait, std::move(onDone)));
}

void UIScreen::Hide(engine::GameObject* source, OnDone onDone) {
    float wait = PlayCascade(source, false);
    // With nothing to wait for, the screen closes within this call, so onDone can run before Hide
    // returns.
    if (wait > 0.0f) {
        CoroutineRunner::Instance()->StartRoutine(
            WaitThenHidden(wait, std::move(onDone), engine::Ref<engine::GameObject>(gameObject())));
        return;
    }
    if (onDone) onDone();
    gameObject().SetActive(false);
}

engine::Routine UIScreen::WaitThenShown(float seconds, OnDone onDone) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (onDone) onDone();
}

// Static and holding a Ref, because the screen may be destroyed during the wait; onDone still runs
// then, and only the switching off is skipped.
engine::Routine UIScreen::WaitThenHidden(float seconds, OnDone onDone, engine::Ref<engine::GameObject> screen) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (onDone) onDone();
    if (engine::GameObject* object = screen.Get()) object->SetActive(false);
}

void UIScreen::EnableScreen(bool enabled) { gameObject().SetActive(enabled); }

void UIScreen::Reflect(engine::Fields<UIScreen>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("cascadeDelay", &UIScreen::cascadeDelay);
    fields.Field("tweens", &UIScreen::tweens);
    fields.Field("defaultSelected", &UIScreen::defaultSelected);
}

}  // namespace gloam
