#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace gloam::testing {
namespace {

using engine::Animator;
using engine::LogLevel;

const char* kSwing = R"({
  "clips": [{"name": "Swing", "length": 1.0, "events": [
    {"time": 1.0, "function": "OnFloat", "float": 2.5},
    {"time": 0.0, "function": "OnInt", "int": 7},
    {"time": 0.25, "function": "OnHit"},
    {"time": 0.42, "function": "OnFlag", "int": 1},
    {"time": 0.45, "function": "OnItem", "string": "Bow"}]}],
  "layers": [{"name": "Base", "states": [{"name": "Swing", "clip": "Swing"}]}]
})";

const char* kCycle = R"({
  "clips": [{"name": "Cycle", "length": 0.3, "loop": true, "events": [
    {"time": 0.05, "function": "OnHit"}, {"time": 0.25, "function": "OnInt", "int": 1}]}],
  "layers": [{"name": "Base", "states": [{"name": "Cycle", "clip": "Cycle"}]}]
})";

class AnimationEventTest : public AnimatorFixture {};

TEST_F(AnimationEventTest, EachEventFiresOnTheFrameThatPassesItWithItsArgument) {
    MakeAnimator(kSwing);
    Step(15);
    // The start event comes with the first advance, two events passed in one frame come in time order,
    // the end event comes when the clip reaches its end, and a clip that does not loop fires nothing more.
    EXPECT_EQ(TakeJournal(),
              (Lines{"OnInt(7)@1", "OnHit@3", "OnFlag(true)@5", "OnItem(Bow)@5", "OnFloat(2.500000)@10"}));
}

TEST_F(AnimationEventTest, LoopingClipFiresItsEventsEveryLoopAcrossTheWrap) {
    Animator& animator = MakeAnimator(kCycle);
    Step(6);
    EXPECT_EQ(TakeJournal(), (Lines{"OnHit@1", "OnInt(1)@3", "OnHit@4", "OnInt(1)@6"}));

    // One long frame from 0.6 s to 0.95 s passes two events of the third loop.
    StepFrames(1, 0.35f);
    EXPECT_EQ(TakeJournal(), (Lines{"OnHit@7", "OnInt(1)@7"}));

    // However fast the clip plays, a frame fires a bounded number of loops.
    animator.SetSpeed(1000.0f);
    Step(1);
    EXPECT_EQ(TakeJournal().size(), 32u);
}

TEST_F(AnimationEventTest, SpeedZeroHoldsTimeAndEvents) {
    Animator& animator = MakeAnimator(kSwing);
    animator.SetSpeed(0.0f);
    Step(5);
    EXPECT_EQ(TakeJournal(), Lines{});
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    animator.SetSpeed(-2.0f);  // holds still too
    Step(2);
    EXPECT_EQ(TakeJournal(), Lines{});

    animator.SetSpeed(1.0f);
    Step(1);
    EXPECT_EQ(TakeJournal(), (Lines{"OnInt(7)@8"}));
    EXPECT_THROW(animator.SetSpeed(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
}

TEST_F(AnimationEventTest, UnscaledModeRunsWhileTimeScaleIsZero) {
    Animator& scaled = MakeAnimator(kSwing, "Scaled");
    Animator& unscaled = MakeAnimator(kSwing, "Unscaled");
    unscaled.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    engine::Time::SetTimeScale(0.0f);
    Step(3);
    EXPECT_EQ(TakeJournal(), (Lines{"OnInt(7)@1", "OnHit@3"}));
    EXPECT_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_NEAR(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5f);
}

TEST_F(AnimationEventTest, EventWithoutReceiverWarnsOncePerClipAndFunction) {
    const char* steps = R"({
      "clips": [
        {"name": "Walk", "length": 0.2, "loop": true, "events": [{"time": 0.1, "function": "OnStep"}]},
        {"name": "Run", "length": 0.2, "loop": true, "events": [{"time": 0.1, "function": "OnStep"}]}],
      "layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Walk"}]},
                 {"name": "Upper", "states": [{"name": "Run", "clip": "Run"}]}]
    })";
    engine::GameObject& mute = Create("Mute");
    auto& animator = mute.AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(Controller(steps));
    MakeAnimator(steps, "Other");  // has a receiver, but only for other names
    Step(20);
    auto warnings = log.Messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "Animation event 'OnStep' of clip 'Walk' has no receiver on 'Mute'");
    EXPECT_EQ(warnings[1], "Animation event 'OnStep' of clip 'Run' has no receiver on 'Mute'");
}

class Fragile : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    Fragile() {
        RegisterAnimationEvent("OnHit", [] { throw std::runtime_error("bad hit"); });
        RegisterAnimationEvent("OnHit", [] { Journal().push_back("second handler"); });
    }
};

TEST_F(AnimationEventTest, FailingHandlerIsLoggedAndTheOthersStillRun) {
    Animator& animator = MakeAnimator(kSwing);
    auto& fragile = animator.gameObject().AddComponent<Fragile>();
    fragile.SetEnabled(false);  // handlers are plain methods: a disabled receiver still gets them
    Step(3);
    EXPECT_EQ(TakeJournal(), (Lines{"OnInt(7)@1", "OnHit@3", "second handler"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animation event 'OnHit' of 'Actor'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Fragile) failed: bad hit"));
}

}  // namespace
}  // namespace gloam::testing
