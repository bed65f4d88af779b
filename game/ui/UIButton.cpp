/*
 * A click passes through the base button first, then through Feedback, which picks the tween and
 * the sound and ends by starting the timeout. The timeout switches the button off and leaves a
 * routine on the shared runner to switch it on again. That routine compares the button's switch
 * count with the one taken at the start to tell whether anyone else has intervened.
 */
#include "game/ui/UIButton.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/ui/ButtonTweens.h"
#include "game/ui/GrayscaleGroup.h"

namespace gloam {

void UIButton::Awake() {
    if (!selfRectTransform) selfRectTransform = GetComponent<engine::RectTransform>();
}

void UIButton::Start() {
    // The grey look follows `locked` as it stands at start; changing the field later does not
    // update the group here.
    if (GrayscaleGroup* group = grayscaleGroup.Get()) group->SetGrayscale(locked ? 1.0f : 0.0f);
}

void UIButton::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Button::OnPointerClick(eventData);
    // Checked after the base call, so a button that was switched off while handling the click gets
    // no feedback and no timeout that would switch it on again.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Feedback(playDefaultTweens);
}

void UIButton::OnClickTween() { Feedback(true); }

void UIButton::Feedback(bool withTween) {
    // The locked sound is chosen together with the locked tween, so without a tween the normal
    // clip plays.
    std::shared_ptr<const engine::AudioClip> clip = onNormalAudio;
    if (withTween) {
        if (locked) {
            ButtonTweens::StartRotation(transform(), lockedCSS, rotationOffset, lockedCSS && lockedCSS->useUnscaledDeltaTime);
            clip = onLockedAudio;
        } else if (PlayableTween* tween = overrideNormalTween.Get()) {
            tween->PlayReverse();
        } else {
            ButtonTweens::StartScale(transform(), normalCss, sizeOffset, normalCss && normalCss->useUnscaledDeltaTime);
        }
    }
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get(); player != nullptr && clip) player->Play(clip);
    StartTimeout();
}

void UIButton::StartTimeout() {
    SetInteractable(false);
    // The count is read after the switch-off above, so the button's own change is already included
    // and does not look like someone else's.
    CoroutineRunner::Instance()->StartRoutine(
        Timeout(engine::Ref<UIButton>(this), timeoutDuration, interactableSwitches()));
}

// Gives the button back only if nobody switched it meanwhile: a screen that disabled it on purpose (a paid
// purchase, a spent offer) keeps it disabled.
engine::Routine UIButton::Timeout(engine::Ref<UIButton> button, float seconds, int switches) {
    if (seconds > 0.0f) {
        co_await engine::WaitForSecondsRealtime{seconds};
    } else {
        // A zero or negative timeout still keeps the button off until the next frame.
        co_await engine::NextFrame{};
    }
    UIButton* live = button.Get();
    if (live != nullptr && live->interactableSwitches() == switches) live->SetInteractable(true);
}

void UIButton::Reflect(engine::Fields<UIButton>& fields) {
    fields.Base<engine::Button>();
    fields.Field("selfRectTransform", &UIButton::selfRectTransform);
    fields.Field("locked", &UIButton::locked);
    fields.Field("grayscaleGroup", &UIButton::grayscaleGroup);
    fields.Field("playDefaultTweens", &UIButton::playDefaultTweens);
    fields.Field("sizeOffset", &UIButton::sizeOffset);
    fields.Field("normalCss", &UIButton::normalCss);
    fields.Field("rotationOffset", &UIButton::rotationOffset);
    fields.Field("lockedCSS", &UIButton::lockedCSS);
    fields.Field("timeoutDuration", &UIButton::timeoutDuration);
    fields.Field("overrideNormalTween", &UIButton::overrideNormalTween);
    fields.Field("onNormalAudio", &UIButton::onNormalAudio);
    fields.Field("onLockedAudio", &UIButton::onLockedAudio);
}

}  // namespace gloam
