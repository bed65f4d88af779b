#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/Joystick.h"

namespace gloam {

// The look of the game joystick: normal mode while moving, targeting mode while a hold aims (the background
// grows, other images show), a glow turned along the stick, and an alert while the stick is in the cancel
// zone. It only reads the joystick.
class GameJoystickUX final : public engine::Behaviour {
public:
    engine::Ref<Joystick> joystick;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;
    float resizeTweenDuration = 0.3f;
    engine::AnimationCurve resizeEase = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::RectTransform> glowRect;
    std::vector<engine::Ref<engine::Image>> normalModeImgs;
    std::vector<engine::Ref<engine::Image>> targetingModeImgs;
    // Needs the states "HiddenIdle", "Show" and "Hide".
    engine::Ref<engine::Animator> cancelAlert;

    void FadeToNormalMode();
    void FadeToTargetingMode();
    void ResizeTargetingBackground();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    static void Reflect(engine::Fields<GameJoystickUX>& fields);

private:
    void Fade(const std::vector<engine::Ref<engine::Image>>& images, float alpha, float duration);
    void PlayAlert(std::string_view state);
    engine::Routine ResizeRoutine();

    engine::RoutineHandle resize_;
    engine::Vector2 backgroundDefaultSizeDelta_;
    engine::Vector2 backgroundScaledSizeDelta_;
    std::vector<std::shared_ptr<engine::Tweener>> fades_;
    std::vector<int> hooks_;
};
}  // namespace gloam
