/*
 * Checks the arithmetic of transform hierarchies with poses simple enough to work out by hand. The
 * tests place a parent, attach or detach children and compare world and local values, mostly
 * within a small tolerance because rotations leave rounding errors. The last one follows the
 * active state through the same parent links.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public gloam::testing::SceneFixture {};

TEST_F(TransformTest, ChildPoseComposesParentTranslationRotationAndScale) {
    engine::Transform& parent = Create("Parent").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    engine::Transform& child = engine::GameObject::Create("Child", parent).transform();
    child.SetLocalPosition({0, 0, 1});

    // Yaw 90 turns forward into right; scale 2 doubles the offset.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), Vector3::right());
    // The way back undoes the steps in reverse: 12 - 10 = 2 to the right, turned back to forward,
    // halved to 1.
    ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
    ExpectNear(parent.TransformDirection(Vector3::forward()), Vector3::right());
    // A vector takes rotation and scale but no translation, hence length 2; the direction above
    // takes the rotation alone.
    ExpectNear(parent.TransformVector(Vector3::forward()), {2, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    engine::Transform& parent = Create("Parent").transform();
    parent.SetPosition({0, 5, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    engine::Transform& a = Create("A").transform();
    engine::Transform& b = Create("B").transform();
    a.SetPosition({1, 0, 0});
    b.SetPosition({1, 0, 0});

    // The flag decides what stays fixed: true keeps the world pose and recomputes the local
    // values, false keeps the local values and lets the world pose move.
    a.SetParent(parent, true);
    b.SetParent(parent, false);
    ExpectNear(a.position(), {1, 0, 0});
    EXPECT_TRUE(a.rotation() == Quaternion::identity());
    ExpectNear(b.localPosition(), {1, 0, 0});
    // Yaw 90 turns the local offset (1, 0, 0) into (0, 0, -1), and the parent's position adds 5 in
    // y.
    ExpectNear(b.position(), {0, 5, -1});

    // Without the flag the world pose is kept.
    a.SetParent(nullptr);
    ExpectNear(a.position(), {1, 0, 0});
    EXPECT_EQ(parent.childCount(), 1);
    // B is still a child of this parent, so the call would close a loop in the hierarchy and is
    // refused.
    EXPECT_THROW(parent.SetParent(b), std::invalid_argument);
}

TEST_F(TransformTest, LookAtAndRotateAroundFollowTheLeftHandedConvention) {
    engine::Transform& t = Create().transform();
    t.LookAt(Vector3{-3, 0, 0});
    ExpectNear(t.forward(), Vector3::left());
    // Facing left is a yaw of -90, reported as 270.
    ExpectNear(t.eulerAngles(), {0, 270, 0});
    t.SetPosition({0, 0, 2});
    t.RotateAround(Vector3::zero(), Vector3::up(), 90);
    ExpectNear(t.position(), {2, 0, 0});
}

TEST_F(TransformTest, DeactivatingAParentDeactivatesTheHierarchyButKeepsActiveSelf) {
    engine::GameObject& parent = Create("P");
    engine::GameObject& child = engine::GameObject::Create("C", parent.transform());
    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    // Its own flag was never cleared, so leaving the inactive parent makes the child active at
    // once.
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
}

}  // namespace
