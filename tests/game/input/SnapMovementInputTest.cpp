#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/game/input/InputHeroFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// The hero walks a path along z: the region's two points lie far ahead (+z) and far behind (-z).
class SnapMovementInputTest : public InputHeroFixture {
protected:
    SnapMovementInputTest() {
        BuildLevel(GameplayType::MOBILE);
        StepFrames(2);
    }

    // What a snap-movement region does on the hero's entry.
    void EnterRegion(bool stickNeeded, bool oneWay) {
        hero->SetActiveInputHandler(snap);
        touch->SetEnabled(false);
        snap->Init(stickNeeded, oneWay, false, true, false, true);
        snap->SetEnabled(true);
        snap->CopyInitialVelocity(*touch);
        snap->fixedRotationSnapPoints = std::pair(Vector3(0, 0, 50), Vector3(0, 0, -50));
    }

    void Stick(Vector2 direction) {
        if (!held_) touchscreen.BeginTouch(1, kPress);
        held_ = true;
        StepSeconds(0.15f);
        touchscreen.MoveTouch(1, Offset(kPress, direction));
    }

    static constexpr Vector2 kPress{400, 400};
    bool held_ = false;
};

TEST_F(SnapMovementInputTest, TheFacingSnapsAlongThePathAndSidewaysInputKeepsThePoint) {
    EnterRegion(true, false);
    Stick({0, 1});
    StepSeconds(0.5f);
    ASSERT_TRUE(snap->currentSnapPoint);
    EXPECT_FLOAT_EQ(snap->currentSnapPoint->z, 50.0f);

    Stick({1, 0});  // at right angles: both points lie about 90° off, inside the dead zone
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(snap->currentSnapPoint->z, 50.0f);
    EXPECT_NEAR(hero->transform().forward().z, 1.0f, 0.01f);
    EXPECT_GT(hero->transform().position().z, 1.0f);

    Stick({0, -1});  // back along the path: the point behind is much closer in angle
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(snap->currentSnapPoint->z, -50.0f);
    EXPECT_NEAR(hero->transform().forward().z, -1.0f, 0.01f);
}

TEST_F(SnapMovementInputTest, AOneWayPathAlwaysFacesAhead) {
    EnterRegion(true, true);
    Stick({0, -1});
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(snap->currentSnapPoint->z, 50.0f);
    EXPECT_NEAR(hero->transform().forward().z, 1.0f, 0.01f);
}

TEST_F(SnapMovementInputTest, WithoutTheStickTheHeroKeepsItsEntrySpeedAndTheJoystickHides) {
    Stick({0, 1});
    StepSeconds(0.5f);
    ASSERT_NEAR(touch->LastMoveInputVector().z, 1.0f, 1e-3f);
    EnterRegion(false, true);  // regions without the stick lead one way
    touchscreen.EndTouch(1);
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    float start = hero->transform().position().z;
    StepSeconds(1.0f);
    EXPECT_NEAR(hero->transform().position().z - start, 5.0f, 0.3f);  // full speed, 5 units a second
    EXPECT_NEAR(snap->GetCurrentSpeed(), 5.0f, 1e-3f);

    snap->fixedRotationSnapPoints.reset();  // the region stops providing points
    StepFrames(1);
    EXPECT_FALSE(snap->currentSnapPoint);
}

TEST_F(SnapMovementInputTest, WithNoTurnOnEntryATwoWayPathTakesThePointBehind) {
    EnterRegion(false, false);
    StepFrames(1);
    ASSERT_TRUE(snap->currentSnapPoint);
    EXPECT_FLOAT_EQ(snap->currentSnapPoint->z, -50.0f);  // both angles read 0 against a zero turn
}

}  // namespace
}  // namespace gloam::testing
