/*
 * Pins down which state hooks run, in which order, and what the animator reports as current while
 * they run. Behaviours named in the controller's JSON write lines to a shared journal; a test
 * changes the animator, steps it and takes the journal, which also empties it for the next check.
 * Transitions and Play act at the next step, whereas swapping the controller or deactivating the
 * object runs the exit hooks at once. A frame lasts 0.1 s, which decides how many frames a
 * transition spans.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Reflection.h"
#include "tests/engine/animation/AnimatorFixture.h"
#include "tests/support/TestClasses.h"

namespace gloam::testing {
namespace {

using engine::Animator;

// A reaches B by a transition of 0.15 s (Go) or by one without a duration (Cut), and can enter
// itself (Again). The 0.15 lies between two frame times, so the transition is still running 0.1 s
// after its start and over at 0.2 s.
const char* kTwoStates = R"({
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Cut", "type": "trigger"}, {"name": "Again", "type": "trigger"},
                 {"name": "Weight", "type": "float", "default": 0.5}],
  "clips": [{"name": "Loop", "length": 1.0, "loop": true}],
  "layers": [{"name": "Base", "states": [
    {"name": "A", "clip": "Loop", "behaviours": [{"class": "HookRecorder"}], "transitions": [
      {"to": "B", "duration": 0.15, "conditions": [{"parameter": "Go", "mode": "if"}]},
      {"to": "B", "conditions": [{"parameter": "Cut", "mode": "if"}]},
      {"to": "A", "conditions": [{"parameter": "Again", "mode": "if"}]}]},
    {"name": "B", "clip": "Loop", "behaviours": [{"class": "HookRecorder"}]}]}]
})";

// Weight exists here too, with another default, so a test can tell a reset parameter from one
// carried over.
const char* kOther = R"({
  "parameters": [{"name": "Weight", "type": "float", "default": 2.0}],
  "layers": [{"name": "Base", "states": [{"name": "Z", "behaviours": [{"class": "HookRecorder"}]}]}]
})";

class StateBehaviourTest : public AnimatorFixture {
protected:
    Animator& animator = MakeAnimator(kTwoStates);

    // Past the default state's entry, with the journal empty.
    void Settle() {
        // The default state is entered by the first step, not when the controller is set, and gets
        // no update in that frame.
        Step(1);
        EXPECT_EQ(TakeJournal(), Lines{"Enter A [current A]"});
    }
};

TEST_F(StateBehaviourTest, HookOrderOnATransitionWithDuration) {
    Settle();
    Step(1);
    EXPECT_EQ(TakeJournal(), Lines{"Update A [current A]"});

    // The frame that starts the transition enters B but updates only A. The next one, at 0.1 s of
    // 0.15, updates both. The third, at 0.2 s, exits A and makes B current before B's update.
    animator.SetTrigger("Go");
    Step(1);
    EXPECT_EQ(TakeJournal(), (Lines{"Enter B [current A, in transition]", "Update A [current A, in transition]"}));
    Step(1);
    EXPECT_EQ(TakeJournal(), (Lines{"Update A [current A, in transition]", "Update B [current A, in transition]"}));
    Step(1);
    EXPECT_EQ(TakeJournal(), (Lines{"Exit A [current B]", "Update B [current B]"}));
}

TEST_F(StateBehaviourTest, ZeroDurationAndSelfTransitionsEnterBeforeTheyExit) {
    Settle();
    animator.SetTrigger("Again");
    Step(1);
    // The state left is the state entered: a hook that compares names sees the same state still current.
    EXPECT_EQ(TakeJournal(), (Lines{"Enter A [current A, in transition]", "Exit A [current A]"}));

    // Without a duration, enter and exit fall into one frame and neither state is updated in it;
    // B's first update comes a frame later.
    animator.SetTrigger("Cut");
    Step(1);
    EXPECT_EQ(TakeJournal(), (Lines{"Enter B [current A, in transition]", "Exit A [current B]"}));
    Step(1);
    EXPECT_EQ(TakeJournal(), Lines{"Update B [current B]"});
}

TEST_F(StateBehaviourTest, PlaySwitchesAtTheNextAdvance) {
    Settle();
    animator.Play("B");
    EXPECT_EQ(Current(animator), "A");
    Step(1);
    EXPECT_EQ(TakeJournal(), (Lines{"Enter B [current A]", "Exit A [current B]"}));

    animator.Play("B");  // already playing: goes on
    Step(1);
    EXPECT_EQ(TakeJournal(), Lines{"Update B [current B]"});

    // Giving a time forces a restart even of the state that is playing, so B is entered and exited
    // again. The frame then advances it by 0.1 s of a 1 s clip, from 0.5 to 0.6.
    animator.Play("B", 0, 0.5f);  // restarts at the given time
    Step(1);
    EXPECT_EQ(TakeJournal(), (Lines{"Enter B [current B]", "Exit B [current B]"}));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);

    // An unknown state leaves B playing and is warned about once, however often it is asked for
    // here. A layer index out of range or a time that is not a number throws instead.
    animator.Play("Missing");
    animator.Play("Missing");
    Step(1);
    EXPECT_EQ(Current(animator), "B");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_THROW(animator.Play("A", 1), std::invalid_argument);
    EXPECT_THROW(animator.Play("A", 0, std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
}

TEST_F(StateBehaviourTest, PlayDuringATransition) {
    Settle();
    animator.SetTrigger("Go");
    Step(1);
    TakeJournal();
    // Left alone, the transition would still be running in this frame, at 0.1 s of 0.15. B was
    // entered when it began, so finishing early brings A's exit and no second enter for B.
    animator.Play("B");  // the destination: the transition completes
    Step(1);
    EXPECT_EQ(TakeJournal(), (Lines{"Exit A [current B]", "Update B [current B]"}));

    animator.Play("A");
    Step(1);
    animator.SetTrigger("Go");
    Step(1);
    TakeJournal();
    // A never stopped being current, so it just goes on with an update. B had been entered and
    // therefore gets its exit, although it never became current.
    animator.Play("A");  // the source, without a time: the transition is dropped
    Step(1);
    EXPECT_EQ(TakeJournal(), (Lines{"Exit B [current A]", "Update A [current A]"}));
    EXPECT_FALSE(animator.IsInTransition(0));
}

TEST_F(StateBehaviourTest, ControllerSwapExitsTheStatesLeftAndStartsOver) {
    Settle();
    animator.SetTrigger("Go");
    animator.SetFloat("Weight", 9.0f);
    Step(1);
    TakeJournal();

    // The exits run inside this call, without a step, and the destination exits before the source.
    // Entering Z has to wait for the next step.
    animator.SetRuntimeAnimatorController(Controller(kOther));
    // Both states of the running transition exit, seeing the new controller's default state as current.
    EXPECT_EQ(TakeJournal(), (Lines{"Exit B [current Z]", "Exit A [current Z]"}));
    EXPECT_EQ(animator.GetFloat("Weight"), 2.0f);
    EXPECT_FALSE(animator.IsInTransition(0));
    Step(2);
    EXPECT_EQ(TakeJournal(), (Lines{"Enter Z [current Z]", "Update Z [current Z]"}));

    // Removing the controller still exits the running state, which then finds no current state to
    // name.
    animator.SetRuntimeAnimatorController(nullptr);
    EXPECT_EQ(TakeJournal(), Lines{"Exit Z [current ?]"});
    EXPECT_EQ(animator.layerCount(), 0);
    animator.SetTrigger("Go");
    animator.SetTrigger("Go");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);  // no controller, said once
}

// Swaps the controller from inside its own hooks, then goes on using itself.
class Swapper : public engine::StateMachineBehaviour {
public:
    static void Reflect(engine::Fields<Swapper>& fields) { fields.Base<engine::StateMachineBehaviour>(); }
    // Static because the behaviours are created from a class name in JSON, so a test has no
    // instance to set it on. It has to be set before the step that enters the state, and Rebinder
    // reads it too.
    static inline std::shared_ptr<const engine::AnimatorController> target;
    void OnStateEnter(Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.SetRuntimeAnimatorController(target);
        // Touches a member after the swap has replaced the controller this behaviour came from, so
        // the animator must keep the old behaviours alive until the hook returns.
        Journal().push_back("swapped after " + std::to_string(++swaps_));
    }

private:
    int swaps_ = 0;
};

class Rebinder : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    Rebinder() {
        RegisterAnimationEvent("OnHit", [this] {
            Journal().push_back("rebind");
            // Looked up when the event fires, since the test adds the Animator after this
            // component and the constructor would not find it.
            GetComponent<Animator>()->SetRuntimeAnimatorController(Swapper::target);
        });
    }
};

// The JSON below refers to Swapper by name, so it has to be registered first; an object at
// namespace scope is constructed before the tests run.
const gloam::testing::TestClasses registered([] { GLOAM_REGISTER_RECORD(Swapper); });

TEST_F(StateBehaviourTest, FieldsComeFromTheFileAndEveryAnimatorHasItsOwnCopies) {
    auto controller = Controller(R"({
      "layers": [{"name": "Base", "states": [{"name": "S", "behaviours": [{"class": "StepCounter", "step": 5}]}]}]})");
    animator.SetRuntimeAnimatorController(controller);
    Animator& second = Create("Second").AddComponent<Animator>();
    second.SetRuntimeAnimatorController(controller);
    // The first frame only enters the state, so three frames make two updates: 5 and 10 for each
    // animator. A counter shared by both would already show 10 on the second line.
    Step(3);
    EXPECT_EQ(TakeJournal(), (Lines{"Actor 5", "Second 5", "Actor 10", "Second 10"}));
}

TEST_F(StateBehaviourTest, SwappingFromInsideAHookOrAnEventIsSafe) {
    Swapper::target = Controller(kOther);
    animator.SetRuntimeAnimatorController(Controller(R"({
      "layers": [{"name": "Base", "states": [{"name": "S", "behaviours": [{"class": "Swapper"}]}]}]})"));
    Step(1);
    EXPECT_EQ(TakeJournal(), Lines{"swapped after 1"});
    EXPECT_EQ(Current(animator), "Z");

    engine::GameObject& object = Create("Eventful");
    object.AddComponent<Rebinder>();
    auto& other = object.AddComponent<Animator>();
    other.SetRuntimeAnimatorController(Controller(R"({
      "clips": [{"name": "Hits", "length": 1.0, "events": [{"time": 0.1, "function": "OnHit"}, {"time": 0.15, "function": "OnHit"}]}],
      "layers": [{"name": "Base", "states": [{"name": "H", "clip": "Hits"}]}]})"));
    // The first animator adds an enter and an update for the Z it was given above, the other one a
    // single enter after its swap. One "rebind" shows that the event at 0.15 was dropped.
    Step(2);
    // The second event of the frame belonged to the controller that was swapped out.
    EXPECT_EQ(TakeJournal(), (Lines{"Enter Z [current Z]", "rebind", "Update Z [current Z]", "Enter Z [current Z]"}));
    EXPECT_EQ(Current(other), "Z");
    // The static would otherwise keep the controller alive beyond this test.
    Swapper::target.reset();
}

TEST_F(StateBehaviourTest, DisablingPausesAndDeactivatingStartsOver) {
    Settle();
    animator.SetTrigger("Cut");
    animator.SetFloat("Weight", 3.0f);
    Step(1);
    TakeJournal();

    // Disabling the component freezes the state: three frames pass without a hook, and B is still
    // current afterwards.
    animator.SetEnabled(false);
    Step(3);
    animator.SetEnabled(true);
    EXPECT_EQ(TakeJournal(), Lines{});
    EXPECT_EQ(Current(animator), "B");

    // Deactivating the object resets it at once: B exits with the default state already current,
    // and Weight falls from 3 to its default of 0.5. A is entered at the first step after
    // reactivation.
    animator.gameObject().SetActive(false);
    EXPECT_EQ(TakeJournal(), Lines{"Exit B [current A]"});
    EXPECT_EQ(animator.GetFloat("Weight"), 0.5f);
    animator.gameObject().SetActive(true);
    Step(1);
    EXPECT_EQ(TakeJournal(), Lines{"Enter A [current A]"});

    // With this flag the same off and on again leaves B in place.
    animator.keepAnimatorStateOnDisable = true;
    animator.SetTrigger("Cut");
    Step(1);
    animator.gameObject().SetActive(false);
    animator.gameObject().SetActive(true);
    EXPECT_EQ(Current(animator), "B");
}

}  // namespace
}  // namespace gloam::testing
