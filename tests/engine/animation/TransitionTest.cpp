/*
 * Table-driven checks of when an animator leaves a state. Each case pairs a controller, built as
 * JSON around shared parameters and clips, with a script of phases. A single test body plays the
 * script: it acts on the animator, runs some frames and compares the observed state, keeping the
 * same animator for the whole case, so parameters and clip time carry over from phase to phase. A
 * frame is 0.1 s, and durations and exit times lie between frame times so that rounding does not
 * decide a result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/animation/AnimatorFixture.h"

namespace gloam::testing {
namespace {

using engine::Animator;

// Parameters and clips every case shares; each case brings its own states.
std::string ControllerWith(const std::string& states, const std::string& anyState = "[]") {
    // Both arguments are pasted in as JSON arrays, so they must be valid JSON on their own. Loop
    // lasts 1 s, which makes its normalized time equal to seconds; Once lasts 0.5 s and runs at
    // twice that.
    return R"({
      "parameters": [
        {"name": "Go", "type": "bool"}, {"name": "Hit", "type": "trigger"},
        {"name": "Speed", "type": "float"}, {"name": "Count", "type": "int"}
      ],
      "clips": [
        {"name": "Loop", "length": 1.0, "loop": true},
        {"name": "Once", "length": 0.5}
      ],
      "layers": [{"name": "Base", "states": )" +
           states + R"(, "anyStateTransitions": )" + anyState + "}]}";
}

// One step of a script: act runs first, then the frames, and the state is compared only after the
// last of them. A change that must not come too early therefore needs a phase ending just before
// it.
struct Phase {
    std::function<void(Animator&)> act;
    int frames;
    std::string expected;  // the current state, or "A>B" while A transitions to B
};

struct TransitionCase {
    const char* name;
    std::string controller;
    std::vector<Phase> phases;
};

// Found by GoogleTest through the argument's namespace, so a failing case prints its name and not
// its raw bytes.
void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }

// For phases that only let time pass.
void Nothing(Animator&) {}

std::vector<TransitionCase> Cases() {
    const std::string goToB = R"([
        {"name": "A", "clip": "Loop", "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "if"}]}]},
        {"name": "B", "clip": "Loop"}, {"name": "C", "clip": "Loop"}])";
    // One trigger guards both directions, so a trigger that outlived its transition would send B
    // straight back to A.
    const std::string hitBackAndForth = R"([
        {"name": "A", "clip": "Loop", "transitions": [{"to": "B", "conditions": [{"parameter": "Hit", "mode": "if"}]}]},
        {"name": "B", "clip": "Loop", "transitions": [{"to": "A", "conditions": [{"parameter": "Hit", "mode": "if"}]}]}])";
    // A transition starts at 0 in the frame that fires it: with a duration of 0.35 it stands at
    // 0.3 after four frames and completes in the fifth. While one runs, the destination's own
    // transitions are not taken, but a trigger set meanwhile is kept; Hit, set during A>B, leads
    // to C one frame after B becomes current. Exit time 0.75 on the 0.5 s clip means 0.375 s,
    // which the fourth frame passes. Exit time 0.55 is missed at 0.6 s without Go and met again at
    // 1.6 s, the sixteenth frame. 1.25 is passed once, before Go is set, and does not come round
    // again.
    return {
        {"BoolCondition",
         ControllerWith(goToB),
         {{Nothing, 3, "A"}, {[](Animator& a) { a.SetBool("Go", true); }, 1, "B"}}},
        {"TriggerIsConsumedByTheTransitionItFires",
         ControllerWith(hitBackAndForth),
         {{[](Animator& a) { a.SetTrigger("Hit"); }, 1, "B"},
          {Nothing, 3, "B"},
          {[](Animator& a) { a.SetTrigger(Animator::StringToHash("Hit")); }, 1, "A"}}},
        {"ResetTriggerDropsIt",
         ControllerWith(hitBackAndForth),
         {{[](Animator& a) {
               // Both calls come before the frame, so the animator never gets to act on the
               // trigger.
               a.SetTrigger("Hit");
               a.ResetTrigger("Hit");
           },
           2, "A"}}},
        {"TriggerWaitsOutARunningTransition",
         ControllerWith(R"([
            {"name": "A", "clip": "Loop", "transitions": [{"to": "B", "duration": 0.25, "conditions": [{"parameter": "Go", "mode": "if"}]}]},
            {"name": "B", "clip": "Loop", "transitions": [{"to": "C", "conditions": [{"parameter": "Hit", "mode": "if"}]}]},
            {"name": "C", "clip": "Loop"}])"),
         {{[](Animator& a) { a.SetBool("Go", true); }, 1, "A>B"},
          {[](Animator& a) { a.SetTrigger("Hit"); }, 2, "A>B"},
          {Nothing, 1, "B"},
          {Nothing, 1, "C"}}},
        {"ExitTimeWithoutConditions",
         ControllerWith(R"([
            {"name": "A", "clip": "Once", "transitions": [{"to": "B", "exitTime": 0.75}]}, {"name": "B", "clip": "Loop"}])"),
         {{Nothing, 3, "A"}, {Nothing, 1, "B"}}},
        {"ExitTimeBelowOneIsTestedAgainEveryLoop",
         ControllerWith(R"([
            {"name": "A", "clip": "Loop", "transitions": [{"to": "B", "exitTime": 0.55, "conditions": [{"parameter": "Go", "mode": "if"}]}]},
            {"name": "B", "clip": "Loop"}])"),
         {{Nothing, 7, "A"}, {[](Animator& a) { a.SetBool("Go", true); }, 8, "A"}, {Nothing, 1, "B"}}},
        {"ExitTimeFromOneOnIsPassedOnce",
         ControllerWith(R"([
            {"name": "A", "clip": "Loop", "transitions": [{"to": "B", "exitTime": 1.25, "conditions": [{"parameter": "Go", "mode": "if"}]}]},
            {"name": "B", "clip": "Loop"}])"),
         {{Nothing, 14, "A"}, {[](Animator& a) { a.SetBool("Go", true); }, 30, "A"}}},
        {"AnyStateTransitionLeavesEveryState",
         ControllerWith(goToB, R"([{"to": "C", "conditions": [{"parameter": "Hit", "mode": "if"}]}])"),
         {{[](Animator& a) { a.SetBool("Go", true); }, 1, "B"}, {[](Animator& a) { a.SetTrigger("Hit"); }, 1, "C"}}},
        {"AnyStateComesBeforeTheStatesOwn",
         ControllerWith(goToB, R"([{"to": "C", "conditions": [{"parameter": "Go", "mode": "if"}]}])"),
         {{[](Animator& a) { a.SetBool("Go", true); }, 1, "C"}}},
        {"FirstTransitionThatHoldsWins",
         ControllerWith(R"([
            {"name": "A", "clip": "Loop", "transitions": [
              {"to": "B", "conditions": [{"parameter": "Count", "mode": "greater", "threshold": 1}]},
              {"to": "C", "conditions": [{"parameter": "Count", "mode": "greater", "threshold": 0}]}]},
            {"name": "B", "clip": "Loop"}, {"name": "C", "clip": "Loop"}])"),
         {{[](Animator& a) { a.SetInteger("Count", 2); }, 1, "B"}}},
        {"AllConditionsMustHold",
         ControllerWith(R"([
            {"name": "A", "clip": "Loop", "transitions": [{"to": "B", "conditions": [
              {"parameter": "Speed", "mode": "greater", "threshold": 0.5},
              {"parameter": "Speed", "mode": "less", "threshold": 0.9},
              {"parameter": "Count", "mode": "notEqual", "threshold": 3},
              {"parameter": "Go", "mode": "ifNot"}]}]},
            {"name": "B", "clip": "Loop"}])"),
         {{[](Animator& a) { a.SetFloat("Speed", 0.5f); }, 1, "A"},
          {[](Animator& a) { a.SetFloat("Speed", 0.95f); }, 1, "A"},
          {[](Animator& a) {
               // Each phase leaves one condition unmet. Speed 0.5 fails because "greater" is
               // strict, 0.95 is over the upper bound, and here Speed fits while Count 3 fails
               // "notEqual".
               a.SetFloat("Speed", 0.7f);
               a.SetInteger("Count", 3);
           },
           1, "A"},
          {[](Animator& a) {
               // Count is right now, and Go blocks it through "ifNot" until the last phase clears
               // it.
               a.SetBool("Go", true);
               a.SetInteger("Count", 4);
           },
           1, "A"},
          {[](Animator& a) { a.SetBool("Go", false); }, 1, "B"}}},
        {"IntEquals",
         ControllerWith(R"([
            {"name": "A", "clip": "Loop", "transitions": [{"to": "B", "conditions": [{"parameter": "Count", "mode": "equals", "threshold": -2}]}]},
            {"name": "B", "clip": "Loop"}])"),
         {{[](Animator& a) { a.SetInteger("Count", 2); }, 1, "A"},
          {[](Animator& a) { a.SetInteger("Count", -2); }, 1, "B"}}},
        {"TransitionWithDurationCompletesAfterIt",
         ControllerWith(R"([
            {"name": "A", "clip": "Loop", "transitions": [{"to": "B", "duration": 0.35, "conditions": [{"parameter": "Go", "mode": "if"}]}]},
            {"name": "B", "clip": "Loop"}])"),
         {{[](Animator& a) { a.SetBool("Go", true); }, 4, "A>B"}, {Nothing, 1, "B"}}},
    };
}

class TransitionTest : public AnimatorFixture, public ::testing::WithParamInterface<TransitionCase> {};

// Gives the form that Phase::expected uses: "A", or "A>B" while a transition runs. The current
// state stays the source until the transition completes.
std::string Observed(const Animator& animator) {
    std::string current = NameOf(animator.GetCurrentAnimatorStateInfo(0).shortNameHash);
    if (!animator.IsInTransition(0)) return current;
    return current + ">" + NameOf(animator.GetNextAnimatorStateInfo(0).shortNameHash);
}

TEST_P(TransitionTest, FollowsTheScript) {
    Animator& animator = MakeAnimator(GetParam().controller);
    int phase = 0;
    for (const Phase& step : GetParam().phases) {
        step.act(animator);
        Step(step.frames);
        // The phase number tells apart the steps of a script that expect the same state.
        EXPECT_EQ(Observed(animator), step.expected) << "after phase " << phase;
        ++phase;
    }
    // A mistake in a case's JSON or a misspelt parameter could look like a transition that rightly
    // did not fire, so anything logged fails the case.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

// The case name becomes part of the test name, so names must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, TransitionTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gloam::testing
