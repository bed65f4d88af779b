/*
 * Checks who moves an object when its clip carries root motion. The animator computes a step for
 * the frame; it either leaves the object alone, moves it, or hands the step to an enabled receiver
 * on the same object. The expected numbers rest on a frame of 0.1 s, so 2 units per second make
 * 0.2 per frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/RootMotionReceiver.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace gloam::testing {
namespace {

using engine::Animator;
using engine::Vector3;

// Lunge carries its root 2 units per second forward; a trigger blends into it over 0.2 s.
const char* kLunge = R"({
  "parameters": [{"name": "Go", "type": "trigger"}],
  "clips": [{"name": "Lunge", "length": 1.0, "loop": true, "rootMotion": [0, 0, 2]}],
  "layers": [{"name": "Base", "states": [
    {"name": "Stand", "transitions": [{"to": "Lunge", "duration": 0.2, "conditions": [{"parameter": "Go", "mode": "if"}]}]},
    {"name": "Lunge", "clip": "Lunge"}]}]
})";

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Mover : public engine::Behaviour, public engine::RootMotionReceiver {
public:
    void OnAnimatorMove(Animator& animator) override {
        // The object stays where it is while the receiver is in charge, so the difference is the
        // motion of this one frame and not a running sum.
        deltas.push_back(animator.rootPosition() - transform().position());
    }
    std::vector<Vector3> deltas;
};

class RootMotionTest : public AnimatorFixture {
protected:
    Animator& animator = MakeAnimator(kLunge);

    void Lunge() {
        // Play takes effect at the next advance, hence the step after it.
        animator.Play("Lunge");
        Step(1);
    }
};

TEST_F(RootMotionTest, ApplyRootMotionMovesAlongTheObjectsFacing) {
    animator.transform().SetRotation(engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
    Lunge();
    EXPECT_EQ(animator.transform().position(), Vector3::zero());  // off by default
    ExpectNear(animator.deltaPosition(), {0.2f, 0.0f, 0.0f});

    animator.applyRootMotion = true;
    animator.SetSpeed(2.0f);
    // Double speed makes 0.4 per frame, so 2.0 after five. The clip goes from 0.1 s to 1.1 s on
    // the way, so the motion also has to carry on across the loop.
    Step(5);
    ExpectNear(animator.transform().position(), {2.0f, 0.0f, 0.0f});
}

TEST_F(RootMotionTest, ReceiverTakesItOverAndTransitionsBlendIt) {
    animator.applyRootMotion = true;
    auto& mover = animator.gameObject().AddComponent<Mover>();
    animator.SetTrigger("Go");
    Step(4);
    EXPECT_EQ(animator.transform().position(), Vector3::zero());
    // One call per frame, even in the first, where the lunge has no weight yet. The assertion
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(mover.deltas.size(), 4u);
    // The transition starts in frame 1 and weighs the lunge 0.5 in frame 2 and fully from frame 3 on.
    std::vector<float> forward;
    for (Vector3 delta : mover.deltas) forward.push_back(delta.z);
    EXPECT_NEAR(forward[0], 0.0f, 1e-5f);
    EXPECT_NEAR(forward[1], 0.1f, 1e-5f);
    EXPECT_NEAR(forward[2], 0.2f, 1e-5f);
    EXPECT_NEAR(forward[3], 0.2f, 1e-5f);

    mover.SetEnabled(false);  // a disabled receiver hands it back
    Step(1);
    // Just one frame's 0.2: the motion handed to the receiver earlier is not made up for.
    ExpectNear(animator.transform().position(), {0.0f, 0.0f, 0.2f});
}

}  // namespace
}  // namespace gloam::testing
