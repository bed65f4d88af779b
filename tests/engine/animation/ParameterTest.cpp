/*
 * Sets and reads parameters on one animator, then checks what it reports about its states. The
 * controller has parameters of all four types and two layers, and its Walk state takes its pace
 * from the Rate parameter, so a parameter change shows in the state's time. Parameter lookups that
 * miss leave values alone and warn, while layer indexes out of range throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/engine/animation/AnimatorFixture.h"

namespace gloam::testing {
namespace {

using engine::Animator;
using engine::LogLevel;

// Walk is the default although Idle is listed first, so finding Walk at the start shows that
// defaultState is followed. At half speed and a Rate of 1, its 2 s clip takes 4 s a loop.
const char* kParameters = R"({
  "parameters": [
    {"name": "MoveSpeed", "type": "float", "default": 0.25},
    {"name": "Combo", "type": "int", "default": 2},
    {"name": "IsInterruptible", "type": "bool", "default": true},
    {"name": "TakeDamage", "type": "trigger"},
    {"name": "Rate", "type": "float", "default": 1.0}
  ],
  "clips": [{"name": "Walk", "length": 2.0, "loop": true}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Walk", "states": [
      {"name": "Idle"},
      {"name": "Walk", "tag": "Moving", "clip": "Walk", "speed": 0.5, "speedParameter": "Rate"}]},
    {"name": "Upper", "states": [{"name": "Aim", "loop": true}]}
  ]
})";

class ParameterTest : public AnimatorFixture {
protected:
    // Initialised after the base class, whose constructor clears the shared name map that this
    // call fills. Each test gets a new animator with the default values.
    Animator& animator = MakeAnimator(kParameters);
};

TEST_F(ParameterTest, DefaultsAndValuesByNameOrHash) {
    EXPECT_EQ(animator.GetFloat("MoveSpeed"), 0.25f);
    EXPECT_EQ(animator.GetInteger("Combo"), 2);
    EXPECT_TRUE(animator.GetBool("IsInterruptible"));
    EXPECT_FALSE(animator.GetBool("TakeDamage"));

    // Values are set by hash and read by name, or the other way round, to show that both reach the
    // same parameter.
    static const int kMoveSpeed = Animator::StringToHash("MoveSpeed");
    animator.SetFloat(kMoveSpeed, 0.75f);
    animator.SetInteger("Combo", -4);
    animator.SetBool(Animator::StringToHash("IsInterruptible"), false);
    animator.SetTrigger("TakeDamage");
    EXPECT_EQ(animator.GetFloat("MoveSpeed"), 0.75f);
    EXPECT_EQ(animator.GetInteger(Animator::StringToHash("Combo")), -4);
    EXPECT_FALSE(animator.GetBool("IsInterruptible"));
    // GetBool reads a trigger too: true once it is set, false again after the reset.
    EXPECT_TRUE(animator.GetBool("TakeDamage"));
    animator.ResetTrigger(Animator::StringToHash("TakeDamage"));
    EXPECT_FALSE(animator.GetBool("TakeDamage"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(ParameterTest, MissingOrMistypedParametersAreIgnoredWithOneWarningEach) {
    // Three rounds with a frame between them make fifteen faulty calls, yet five warnings are
    // expected, so a warning is not repeated in later frames.
    for (int frame = 0; frame < 3; ++frame) {
        animator.SetFloat("Shielded", 1.0f);   // absent
        animator.SetBool("MoveSpeed", true);   // a float
        animator.SetBool("TakeDamage", true);  // a trigger is set with SetTrigger
        animator.SetTrigger("Combo");          // an int
        EXPECT_EQ(animator.GetInteger("Shielded"), 0);
        Step(1);
    }
    // The calls of the wrong type must not have converted or overwritten anything, so the defaults
    // are still there.
    EXPECT_EQ(animator.GetFloat("MoveSpeed"), 0.25f);
    EXPECT_FALSE(animator.GetBool("TakeDamage"));
    EXPECT_EQ(animator.GetInteger("Combo"), 2);
    auto warnings = log.Messages(LogLevel::Warning);
    // Shielded counts twice, once asked for as a float and once as an int, so the kind of
    // parameter is part of what makes a warning new.
    ASSERT_EQ(warnings.size(), 5u);
    EXPECT_EQ(warnings[0], "Animator on 'Actor': controller 'Test' has no float parameter 'Shielded'");
    EXPECT_EQ(warnings[4], "Animator on 'Actor': controller 'Test' has no int parameter 'Shielded'");
}

TEST_F(ParameterTest, StateInfoNamesTagsTimeAndSpeed) {
    engine::AnimatorStateInfo before = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(before.IsName("Walk"));  // the default state, before the first advance too
    Step(4);
    engine::AnimatorStateInfo walk = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(walk.IsName("Walk"));
    EXPECT_TRUE(walk.IsName("Base Layer.Walk"));
    EXPECT_FALSE(walk.IsName("Upper.Walk"));
    EXPECT_TRUE(walk.IsTag("Moving"));
    EXPECT_EQ(walk.shortNameHash, Animator::StringToHash("Walk"));
    EXPECT_EQ(walk.length, 2.0f);
    EXPECT_TRUE(walk.loop);
    // Four frames are 0.4 s, which at half speed is 0.2 s of a 2 s clip, or 0.1 of its length.
    EXPECT_NEAR(walk.normalizedTime, 0.4f * 0.5f / 2.0f, 1e-6f);

    // The new rate counts from here on, and the 0.1 already played stays as it is.
    animator.SetFloat("Rate", 4.0f);  // multiplies the state's own speed
    Step(5);
    // The info is a value taken at the time of the call, so it has to be fetched again after
    // stepping.
    walk = animator.GetCurrentAnimatorStateInfo(0);
    // Five frames at 4 times half speed play 1 s of the 2 s clip, which adds 0.5 to the 0.1 from
    // before.
    EXPECT_NEAR(walk.normalizedTime, 0.1f + 0.5f * 4.0f * 0.5f / 2.0f, 1e-5f);
    EXPECT_EQ(walk.speedMultiplier, 4.0f);

    // A state without a clip lasts a second; layers run side by side.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("Aim"));
    // Nine frames of 0.1 s since the start. Rate belongs to Walk alone, so it does not speed up
    // this layer.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.9f, 1e-5f);
    EXPECT_EQ(animator.GetLayerIndex("Upper"), 1);
    // An unknown layer name gives -1, which must not be passed on as an index: the layer queries
    // below throw for it.
    EXPECT_EQ(animator.GetLayerIndex("Lower"), -1);
    EXPECT_TRUE(animator.HasState(0, Animator::StringToHash("Idle")));
    EXPECT_FALSE(animator.HasState(1, Animator::StringToHash("Idle")));
    EXPECT_THROW(animator.GetCurrentAnimatorStateInfo(2), std::invalid_argument);
    EXPECT_THROW(animator.IsInTransition(-1), std::invalid_argument);
}

}  // namespace
}  // namespace gloam::testing
