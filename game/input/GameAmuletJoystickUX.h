/*
 * Declares the component that gives the amulet icon its two looks; joystick events drive the two
 * fade methods, and these share one resize routine and one list of running fades.
 */
#pragma once

#include <memory>
#include <vector>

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

// The special's (amulet's) icon on the joystick: it cross-fades between its normal and targeting image and
// grows while a hold aims.
class GameAmuletJoystickUX final : public engine::Behaviour {
public:
    engine::Ref<Joystick> joystick;
    engine::Ref<engine::RectTransform> amuletModeImgRect;
    // Multiplied with the joystick's own scale to get the enlarged size.
    float amuletModeResizeScaleFactor = 2.0f;
    // Seconds; also the length of the targeting image's fades.
    float resizeTweenDuration = 0.3f;
    engine::AnimationCurve resizeEase = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::Image> normalModeImg;
    engine::Ref<engine::Image> targetingModeImg;

    void FadeToNormalMode();
    void FadeToTargetingMode();
    void ScaleUpAmuletIcon();
    void ScaleDownAmuletIcon();
    void ResizeTargetingModeIcon();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<GameAmuletJoystickUX>& fields);

private:
    void FadeImage(const engine::Ref<engine::Image>& image, float alpha, float duration);
    engine::Routine ResizeRoutine();

    engine::RoutineHandle resize_;
    engine::Vector2 defaultSizeDelta_;
    // Target of the next resize, which copies it when it starts.
    engine::Vector2 endSizeDelta_;
    std::vector<std::shared_ptr<engine::Tweener>> fades_;
    // Subscription ids in the order hold start, finish, canceled.
    std::vector<int> hooks_;
    // Set once defaultSizeDelta_ has been read; until then OnEnable must not resize.
    bool started_ = false;
};

}  // namespace gloam
