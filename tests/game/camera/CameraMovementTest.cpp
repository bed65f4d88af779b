/*
 * Tests how the camera rig follows the hero, frames a focused enemy and tweens between sets of
 * parameters. The fixture builds a PC level and steps two frames, then tests steer through the
 * simulated keyboard, the hero's targeting module or direct calls on the rig. The results are read
 * from the rig's transform, its current parameters and the lenses of the main and interface
 * cameras. Positions are compared with a tolerance because the rig approaches its goal gradually.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/hero/TargetingModuleBase.h"
#include "tests/game/input/InputHeroFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraMovementTest : public InputHeroFixture {
protected:
    CameraMovementTest() {
        BuildLevel(GameplayType::PC);
        StepFrames(2);
    }

    // Puts the focus straight into the hero's active targeting module, so the tests do not depend
    // on how it would pick a target.
    void Focus(engine::GameObject& object, bool breakable = false) {
        float distance = Vector3::Distance(object.transform().position(), hero->transform().position());
        hero->ActiveTargetingModule()->SetCurrentFocus(
            std::make_shared<TargetingModuleBase::Focus>(&object, distance, 1.0f, breakable));
    }

    // Both delays are zero and the curve is a straight line, so progress equals elapsed time over
    // duration: 0.25 s of a 1 s tween is a quarter.
    static std::shared_ptr<EaseCSS> Linear(float seconds) {
        auto css = std::make_shared<EaseCSS>();
        css->duration = AmountFloatVar(seconds);
        css->delay = AmountFloatVar(0.0f);
        css->delayBeforeAnimation = AmountFloatVar(0.0f);
        css->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        return css;
    }
};

TEST_F(CameraMovementTest, TheRigStartsAtItsLookWithAnOverlayCameraForTheInterface) {
    ExpectNear(rig->transform().position(), hero->transform().position() + Vector3(0, 0, 3), 1e-4f);  // 3 ahead
    ExpectNear(rig->pivot->localPosition(), {0, 22, -18}, 1e-4f);
    EXPECT_NEAR(rig->pivot->localEulerAngles().x, 55.0f, 1e-3f);
    // The suffix shows that the rig works on a copy, so changing the current parameters leaves the
    // default object as it was.
    EXPECT_EQ(rig->currentParameters().name(), rig->defaultParameters->name() + "(Copy)");
    ASSERT_TRUE(rig->uiCamera);
    EXPECT_EQ(rig->uiCamera->renderType, engine::CameraRenderType::Overlay);
    EXPECT_EQ(rig->uiCamera->cullingMask, 32);
    EXPECT_EQ(rig->uiCamera->rendererIndex, 2);
    EXPECT_FALSE(rig->uiCamera->renderShadows);
    // The interface camera is drawn as part of the main camera's stack, and it must be the sole
    // entry.
    ASSERT_EQ(mainCamera->cameraStack.size(), 1u);
    EXPECT_EQ(mainCamera->cameraStack.front().Get(), rig->uiCamera.Get());
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 60.0f);
}

TEST_F(CameraMovementTest, TheRigLeadsAWalkingHeroAndStaysWhileItStands) {
    Vector3 start = rig->transform().position();
    keyboard.Press("d");
    StepSeconds(1.5f);
    EXPECT_NEAR(hero->transform().forward().x, 1.0f, 0.05f);
    EXPECT_GT(rig->transform().position().x, start.x + 3.0f);  // follows, at most at the hero's own speed
    EXPECT_FLOAT_EQ(rig->cameraMaxSpeed(), 5.0f);  // the hero's speed plus 0 without an enemy in focus

    keyboard.Release("d");
    // Gives the rig time to catch up, since it trails its goal while the hero walks.
    StepSeconds(2.0f);
    Vector3 rest = rig->transform().position();
    // The lead follows the hero's facing, which is now +x instead of the starting +z.
    ExpectNear(rest, hero->transform().position() + hero->transform().forward() * 3.0f, 0.05f);
    keyboard.Press("w");  // turning on the spot with the stick up would walk; a turn alone keeps the focus
    keyboard.Release("w");
    StepSeconds(0.5f);
    ExpectNear(rig->transform().position(), rest, 1e-3f);
}

TEST_F(CameraMovementTest, AnEnemyInFocusIsFramedHalfwayAndABreakableIsNot) {
    Target& enemy = MakeTarget("Enemy", {0, 0, 2.5f});
    StepFrames(1);
    Focus(enemy.gameObject());
    StepSeconds(3.0f);
    ASSERT_TRUE(rig->hasTarget());
    // The rig should settle on the midpoint, not at the usual 3 units ahead. With the hero at the
    // origin and the enemy at z 2.5 that is z 1.25.
    Vector3 midway = (hero->transform().position() + enemy.transform().position()) * 0.5f;
    ExpectNear(rig->transform().position(), midway, 0.05f);
    // An enemy in focus raises the limit from the 5 of plain walking to 10.
    EXPECT_FLOAT_EQ(rig->cameraMaxSpeed(), 10.0f);

    BreakableObject& crate = MakeBreakable("Crate", {6, 0, 0});
    // Replaces the enemy as focus. The breakable flag is what keeps the rig from treating the
    // crate as a target.
    Focus(crate.gameObject(), true);
    StepFrames(1);
    EXPECT_FALSE(rig->hasTarget());
}

TEST_F(CameraMovementTest, ATweenClosesTheGapFrameByFrameAndEndsOnTheTarget) {
    auto zoom = std::make_shared<CameraParameters>();
    zoom->height = 10.0f;
    zoom->distance = -6.0f;
    zoom->fieldOfView = 40.0f;
    zoom->angleY = 90.0f;
    rig->CameraTween(zoom, Linear(1.0f), false, 0.0f);
    EXPECT_FLOAT_EQ(rig->currentParameters().height, 22.0f);  // the first step eases by 0
    StepFrames(1);
    // The height has 12 units to fall over 60 frames, so one frame takes off 0.2 and leaves 21.8.
    EXPECT_NEAR(rig->currentParameters().height, 22.0f - 12.0f / 60.0f, 0.01f);
    // Outlasts the 1 s tween, after which the values must match the target exactly.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(rig->currentParameters().height, 10.0f);
    EXPECT_FLOAT_EQ(rig->currentParameters().distance, -6.0f);
    EXPECT_FLOAT_EQ(rig->currentParameters().fieldOfView, 60.0f);  // the working copy keeps its own lens
    // The new field of view goes to both cameras, so the interface keeps the same lens as the
    // scene.
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(rig->uiCamera->fieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(rig->currentParameters().angleY, 90.0f);
    EXPECT_NEAR(pc->InputAngle, rig->transform().eulerAngles().y, 1e-3f);  // the rig turns toward it and says so
    EXPECT_GT(pc->InputAngle, 45.0f);

    // Nudged off the target on purpose: if either of the next two calls started a tween, the
    // height would no longer be 12 after half a second.
    rig->currentParameters().height = 12.0f;
    rig->CameraTween(zoom, Linear(1.0f), false, 0.0f);  // already the target: ignored
    rig->locked = true;
    rig->CameraToDefaultTween();  // locked: ignored
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(rig->currentParameters().height, 12.0f);
    EXPECT_EQ(rig->targetParameters(), zoom);

    rig->locked = false;
    rig->defaultEaseCSS = Linear(0.5f);
    rig->CameraToDefaultTween();
    // Longer than the 0.5 s default ease set above, so the tween back has finished.
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(rig->currentParameters().height, 22.0f);
    EXPECT_FLOAT_EQ(rig->currentParameters().smoothness, 0.2f);
}

TEST_F(CameraMovementTest, ACustomMoverReplacesTheDefaultUntilCleared) {
    int custom = 0;
    // The function holds a reference to a local counter, so it has to be cleared before the test
    // returns.
    rig->SetCustomCameraMovement([&] { ++custom; });
    keyboard.Press("d");
    Vector3 before = rig->transform().position();
    StepFrames(10);
    // Called once per frame while set.
    EXPECT_EQ(custom, 10);
    // The walk key is held during these frames, so the default follower would have moved the rig.
    ExpectNear(rig->transform().position(), before, 1e-5f);
    rig->SetCustomCameraMovement(nullptr);
    StepFrames(10);
    EXPECT_EQ(custom, 10);
    EXPECT_GT(rig->transform().position().x, before.x);
}

}  // namespace
}  // namespace gloam::testing
