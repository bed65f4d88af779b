/*
 * Steps a small scene and reads back the rotations that two components produce. One test spins
 * objects at a constant rate on scaled and on real time; the other turns a parented head towards a
 * target and checks its world yaw. Fields are set first, because the turn shows only after a step.
 */
#include <gtest/gtest.h>

#include "engine/animation/AutoRotator.h"
#include "engine/animation/LookAtRig.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

class RigTest : public SceneFixture {
protected:
    // World heading in degrees: +Z gives 0 and +X gives 90.
    static float Yaw(const engine::Transform& transform) {
        Vector3 forward = transform.forward();
        return engine::Mathf::Atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg;
    }
};

TEST_F(RigTest, AutoRotatorTurnsByItsRatePerSecondOnScaledOrRealTime) {
    engine::GameObject& scaled = Create("Disc");
    scaled.AddComponent<engine::AutoRotator>().degreesPerSecond = {0, 90, 0};
    engine::GameObject& unscaled = Create("Menu");
    auto& rotator = unscaled.AddComponent<engine::AutoRotator>();
    rotator.degreesPerSecond = {0, 0, 45};
    rotator.useUnscaledTime = true;

    StepSeconds(0.5f);
    EXPECT_NEAR(scaled.transform().localEulerAngles().y, 45.0f, 0.01f);
    EXPECT_NEAR(unscaled.transform().localEulerAngles().z, 22.5f, 0.01f);
    // At scale 0 the disc stays at 45, while the menu gains another 45 * 0.5 = 22.5 degrees and
    // reaches 45.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(0.5f);
    EXPECT_NEAR(scaled.transform().localEulerAngles().y, 45.0f, 0.01f) << "paused";
    EXPECT_NEAR(unscaled.transform().localEulerAngles().z, 45.0f, 0.01f);
}

TEST_F(RigTest, LookAtRigBlendsTheHeadTowardsItsTargetByItsWeight) {
    engine::GameObject& body = Create("Body");
    body.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +X
    engine::GameObject& head = Create("Head");
    head.transform().SetParent(body.transform(), false);
    engine::GameObject& target = Create("Target");
    target.transform().SetPosition({0, 0, 5});  // straight ahead of the world, 90 degrees left of the body
    auto& rig = body.AddComponent<engine::LookAtRig>();
    rig.head = &head.transform();
    rig.target = &target.transform();

    struct Case {
        float weight, maxAngle, yaw;
    };
    // Unrigged, the head has yaw 90, and the target lies at yaw 0. Weight 0.5 gives 45; a limit of
    // 30 degrees gives 90 - 30 = 60. The first case leaves the head at 0 and the second still
    // expects 45, so blending has to start from the unrigged pose, not from the last result.
    for (Case c : {Case{1.0f, 180.0f, 0.0f}, Case{0.5f, 180.0f, 45.0f}, Case{0.0f, 180.0f, 90.0f},
                   Case{1.0f, 30.0f, 60.0f}, Case{7.0f, 180.0f, 0.0f}}) {
        rig.SetWeight(c.weight);
        rig.maxAngle = c.maxAngle;
        StepFrames(1);
        EXPECT_NEAR(Yaw(head.transform()), c.yaw, 0.05f) << "weight " << c.weight << ", max " << c.maxAngle;
    }
    EXPECT_EQ(rig.weight(), 1.0f) << "clamped";

    // Something else posing the head (an animation) gives the rig a new pose to blend from.
    rig.SetWeight(0.0f);
    // Local -45 under a body at 90 makes 45 in the world.
    head.transform().SetLocalRotation(Quaternion::Euler(0, -45, 0));
    StepFrames(1);
    EXPECT_NEAR(Yaw(head.transform()), 45.0f, 0.05f);
    rig.target = nullptr;
    rig.SetWeight(1.0f);
    StepFrames(1);
    EXPECT_NEAR(Yaw(head.transform()), 45.0f, 0.05f) << "without a target the pose stays";
}

}  // namespace
}  // namespace gloam::testing
