/*
 * Checks the skill shot zoom and the lens copier on small scenes built in code. The zoom tests set
 * the special's flag, announce the change by event, then drive a touch through press, hold and
 * release while watching which look the rig targets. Both eases are linear and last 0.2 seconds,
 * so stepping 0.3 seconds is enough to finish a blend. The copier test changes two cameras' fields
 * of view by hand and steps a frame after each change.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/rendering/Camera.h"
#include "game/camera/CameraCopyPaster.h"
#include "game/camera/SkillshotCameraZoom.h"
#include "game/foundation/EventManager.h"
#include "tests/game/input/InputHeroFixture.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector2;

// A touch level whose hero zooms the camera out to a look 40 units up while a skill shot is held.
class SkillshotCameraZoomTest : public InputHeroFixture {
protected:
    // The level comes first because it supplies the hero and rig used below. The looks and eases
    // are set before the two frames, so the component starts with them in place.
    SkillshotCameraZoomTest() {
        BuildLevel(GameplayType::MOBILE);
        zoom = &hero->gameObject().AddComponent<SkillshotCameraZoom>();
        zoom->zoomOutParameters = std::make_shared<CameraParameters>();
        zoom->zoomOutParameters->height = 40.0f;
        zoom->zoomOutEase = Linear(0.2f);
        rig->defaultEaseCSS = Linear(0.2f);
        StepFrames(2);
    }

    static std::shared_ptr<EaseCSS> Linear(float seconds) {
        auto css = std::make_shared<EaseCSS>();
        css->duration = AmountFloatVar(seconds);
        css->delay = AmountFloatVar(0.0f);
        css->delayBeforeAnimation = AmountFloatVar(0.0f);
        css->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        return css;
    }

    // The flag is changed before the event so that listeners read the new value. The tests check
    // isActive straight afterwards without stepping a frame, so the reaction has to happen inside
    // the trigger call.
    void UseCameraZoom(bool use) {
        special->useCameraZoom = use;
        EventManager::TriggerEvent(EventManager::PlayerAttacksChanged, EventParam::Empty());
    }

    void Hold() {
        touchscreen.BeginTouch(1, kPress);
        StepSeconds(0.4f);
        ASSERT_EQ(touch->joystickState(), JoystickState::HOLD);
    }

    static constexpr Vector2 kPress{400, 400};
    SkillshotCameraZoom* zoom = nullptr;
};

TEST_F(SkillshotCameraZoomTest, AHeldSkillShotZoomsOutAndTheReleaseComesBackToTheLookBefore) {
    UseCameraZoom(true);
    ASSERT_TRUE(zoom->isActive);
    Hold();
    EXPECT_EQ(rig->targetParameters(), zoom->zoomOutParameters);
    ASSERT_TRUE(zoom->tempCamParams);
    EXPECT_FLOAT_EQ(zoom->tempCamParams->height, 22.0f);
    // The doubled suffix shows that the look saved for the return is a copy of a copy of the
    // default one, not the default object itself.
    EXPECT_EQ(zoom->tempCamParams->name(), rig->defaultParameters->name() + "(Copy)(Copy)");
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(rig->currentParameters().height, 40.0f);

    // The finger is dragged before it lifts, so the release follows an aimed hold.
    touchscreen.MoveTouch(1, Offset(kPress, {0, 0.9f}));
    StepFrames(3);
    touchscreen.EndTouch(1);
    StepSeconds(0.3f);
    EXPECT_EQ(rig->targetParameters(), zoom->tempCamParams);
    EXPECT_FLOAT_EQ(rig->currentParameters().height, 22.0f);
}

TEST_F(SkillshotCameraZoomTest, ASpecialThatDoesNotAskForTheZoomHoldsWithoutIt) {
    UseCameraZoom(false);
    EXPECT_FALSE(zoom->isActive);
    Hold();
    touchscreen.EndTouch(1);
    StepSeconds(0.3f);
    EXPECT_EQ(rig->targetParameters(), rig->defaultParameters);
    // No saved look exists, which proves the zoom never began rather than began and returned.
    EXPECT_FALSE(zoom->tempCamParams);
}

class CameraCopyPasterTest : public SceneFixture {};

TEST_F(CameraCopyPasterTest, CopiesTheTargetsFieldOfViewOnlyWhenItChanges) {
    auto& target = Create("Main").AddComponent<engine::Camera>();
    auto& own = Create("Overlay").AddComponent<engine::Camera>();
    auto& copier = own.gameObject().AddComponent<CameraCopyPaster>();
    copier.targetCamera = &target;
    target.fieldOfView = 45.0f;
    StepFrames(1);
    EXPECT_EQ(copier.cam.Get(), &own);
    EXPECT_FLOAT_EQ(own.fieldOfView, 45.0f);
    // The target stays at 45, so the copier must leave 70 alone; copying on every frame would put
    // 45 back.
    own.fieldOfView = 70.0f;  // set elsewhere: kept while the target stays
    StepFrames(1);
    EXPECT_FLOAT_EQ(own.fieldOfView, 70.0f);
    target.fieldOfView = 30.0f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(own.fieldOfView, 30.0f);
    EXPECT_FLOAT_EQ(copier.prevFoV, 30.0f);
}

}  // namespace
}  // namespace gloam::testing
