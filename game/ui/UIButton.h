#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/PlayableTween.h"

namespace gloam {

class GrayscaleGroup;

// The screens' button: every accepted click plays a sound and a short scale (or, when locked, a wobble),
// then the button refuses clicks for `timeoutDuration` seconds of real time so a double tap cannot pay out
// twice. A locked button still runs its listeners; it only looks and sounds locked.
class UIButton : public engine::Button {
public:
    engine::Ref<engine::RectTransform> selfRectTransform;
    bool locked = false;
    engine::Ref<GrayscaleGroup> grayscaleGroup;
    bool playDefaultTweens = true;
    engine::Vector3 sizeOffset;
    std::shared_ptr<EaseCSS> normalCss;
    engine::Vector3 rotationOffset;
    std::shared_ptr<EaseCSS> lockedCSS;
    float timeoutDuration = 0.5f;
    engine::Ref<PlayableTween> overrideNormalTween;
    std::shared_ptr<const engine::AudioClip> onNormalAudio;
    std::shared_ptr<const engine::AudioClip> onLockedAudio;

    // The click's feedback (sound, tween, timeout) without a click.
    void OnClickTween();

    void Awake() override;
    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Reflect(engine::Fields<UIButton>& fields);

private:
    void Feedback(bool withTween);
    void StartTimeout();
    static engine::Routine Timeout(engine::Ref<UIButton> button, float seconds, int switches);
};

}  // namespace gloam
