#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::Bounds;
using engine::Quaternion;
using engine::Vector3;
using gloam::testing::Near;

class ColliderTest : public gloam::testing::PhysicsFixture {};

void ExpectBounds(const Bounds& actual, Vector3 center, Vector3 extents) {
    EXPECT_TRUE(Near(actual.center, center));
    EXPECT_TRUE(Near(actual.extents, extents));
}

TEST_F(ColliderTest, BoundsFollowScaleRotationAndAxis) {
    engine::GameObject& object = Place("Object", {1, 2, 3}, Quaternion::Euler(0, 90, 0));
    object.transform().SetLocalScale({2, -3, 1});  // a mirrored axis keeps its size
    auto& sphere = AddSphere(object, 0.5f);
    auto& box = AddBox(object, {1, 1, 4});
    auto& capsuleX = AddCapsule(object, 0.25f, 2, 0);
    auto& capsuleY = AddCapsule(object, 0.25f, 2, 1);
    auto& controller = object.AddComponent<engine::CharacterController>();

    // Local x turns onto world -z or +z, local z onto world x; the sphere takes the largest scale.
    ExpectBounds(sphere.bounds(), {1, 2, 3}, {1.5f, 1.5f, 1.5f});
    ExpectBounds(box.bounds(), {1, 2, 3}, {2, 1.5f, 1});
    // Along x: height 2 x scale 2, radius 0.25 x max(3, 1); the caps are inside the height.
    ExpectBounds(capsuleX.bounds(), {1, 2, 3}, {0.75f, 0.75f, 2});
    // Along y: height 2 x 3 = 6, radius 0.25 x max(2, 1) = 0.5.
    ExpectBounds(capsuleY.bounds(), {1, 2, 3}, {0.5f, 3, 0.5f});
    // Upright whatever the rotation: radius 0.5 x max(2, 1), height 2 x 3.
    ExpectBounds(controller.bounds(), {1, 2, 3}, {1, 3, 1});

    capsuleY.SetHeight(0.2f);  // shorter than its two caps: a sphere of the radius
    ExpectBounds(capsuleY.bounds(), {1, 2, 3}, {0.5f, 0.5f, 0.5f});
    sphere.SetEnabled(false);  // bounds stay meaningful while switched off
    ExpectBounds(sphere.bounds(), {1, 2, 3}, {1.5f, 1.5f, 1.5f});
}

TEST_F(ColliderTest, BadValuesAreRefusedWithTheColliderNamed) {
    engine::GameObject& object = Place("Gate", Vector3::zero());
    auto& sphere = AddSphere(object, 1);
    auto& capsule = AddCapsule(object, 1, 3, 1);
    auto& box = AddBox(object, {1, 1, 1});
    try {
        sphere.SetRadius(-1);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("radius of 'Gate'"), std::string::npos) << e.what();
    }
    EXPECT_THROW(sphere.SetCenter({std::nanf(""), 0, 0}), std::invalid_argument);
    EXPECT_THROW(box.SetSize({1, -1, 1}), std::invalid_argument);
    EXPECT_THROW(capsule.SetDirection(3), std::invalid_argument);
    EXPECT_THROW(capsule.SetHeight(INFINITY), std::invalid_argument);
    EXPECT_EQ(sphere.radius(), 1);
    EXPECT_EQ(capsule.direction(), 1);
}

TEST_F(ColliderTest, AttachedRigidbodyIsTheNearestOnTheWayUp) {
    engine::GameObject& root = Place("Root", Vector3::zero());
    auto& rootBody = root.AddComponent<engine::Rigidbody>();
    engine::GameObject& arm = engine::GameObject::Create("Arm", root.transform());
    engine::GameObject& hand = engine::GameObject::Create("Hand", arm.transform());
    auto& grip = AddSphere(hand, 0.1f);
    EXPECT_EQ(grip.attachedRigidbody(), &rootBody);
    auto& armBody = arm.AddComponent<engine::Rigidbody>();
    EXPECT_EQ(grip.attachedRigidbody(), &armBody);
    hand.transform().SetParent(nullptr);
    EXPECT_EQ(grip.attachedRigidbody(), nullptr);
}

TEST_F(ColliderTest, NonFinitePoseLeavesThePhysicsWorldWithOneWarning) {
    engine::GameObject& object = Place("Lost", Vector3::zero());
    AddSphere(object, 1);
    object.transform().SetPosition({std::nanf(""), 0, 0});
    StepFrames(3);
    EXPECT_TRUE(engine::Physics::OverlapSphere(Vector3::zero(), 5).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    object.transform().SetPosition(Vector3::zero());
    EXPECT_EQ(engine::Physics::OverlapSphere(Vector3::zero(), 5).size(), 1u);
}

}  // namespace
