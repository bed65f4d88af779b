/*
 * Checks the tweens that run from Play or PlayReverse, with timing taken from a shared EaseCSS
 * style. Each test starts a tween, steps the scene by a chosen time and compares the target's
 * state and the callbacks collected in the fixture. Step lengths sit just before or just after the
 * moment when delays and duration add up, so a change to either timing needs new step lengths as
 * well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/MissingReferenceError.h"
#include "engine/core/Time.h"
#include "game/foundation/AnimatorTween.h"
#include "game/foundation/FadeCanvasGroupTween.h"
#include "game/foundation/RectTransformAnchoredPositionTween.h"
#include "game/foundation/TransformScaleTween.h"
#include "game/foundation/TweenGroup.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::EaseCSS;
using gloam::FadeCanvasGroupTween;

// Makes a new style on each call, so changing one tween's timing cannot affect another. By default
// there are no delays and time is scaled.
std::shared_ptr<EaseCSS> Style(float duration, float delay = 0, float delayBeforeAnimation = 0,
                               bool unscaled = false) {
    auto css = std::make_shared<EaseCSS>();
    css->duration = duration;
    css->delay = delay;
    css->delayBeforeAnimation = delayBeforeAnimation;
    css->useUnscaledDeltaTime = unscaled;
    return css;
}

class PlayableTweenTest : public gloam::testing::SceneFixture {
protected:
    // Callback texts in the order they arrive. Tests compare the whole list, so an extra or
    // repeated call fails as surely as a missing one.
    std::vector<std::string> calls;

    // Leaves the fade's end values at their defaults; the tests expect alpha to go from 0 to 1. A
    // null css is allowed here and matters only once Play is called.
    FadeCanvasGroupTween& MakeFade(const char* name, std::shared_ptr<EaseCSS> css) {
        engine::GameObject& object = Create(name);
        auto& fade = object.AddComponent<FadeCanvasGroupTween>();
        fade.canvasGroup = &object.AddComponent<engine::CanvasGroup>();
        fade.css = std::move(css);
        return fade;
    }
    // The text is captured by value and outlives the call, but the callback also holds this, so it
    // must not run after the fixture is gone.
    gloam::PlayableTween::OnDone Note(std::string text) {
        return [this, text] { calls.push_back(text); };
    }
};

TEST_F(PlayableTweenTest, FadesForwardAndBackAndAReplayStopsTheRunningOne) {
    FadeCanvasGroupTween& fade = MakeFade("Panel", Style(1.0f));
    engine::CanvasGroup& group = *fade.canvasGroup;
    fade.Play(Note("in"));
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);

    fade.PlayReverse(Note("out"));
    // Halfway through the one-second reverse alpha should be near 0.5; the tolerance allows for
    // frames that do not land exactly on the half second.
    StepSeconds(0.5f);
    EXPECT_NEAR(group.alpha(), 0.5f, 0.03f);
    fade.Play(Note("in again"));
    // No step lies between Play and this check, so Play itself has to write the start value.
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f) << "starts again from 'from'";
    StepSeconds(1.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "in again"})) << "the stopped reverse never calls back";
}

TEST_F(PlayableTweenTest, RunsOnTheSharedHostSoSwitchingOffTheAskerDoesNotCutItOff) {
    auto& scale = Create("Button").AddComponent<gloam::TransformScaleTween>();
    scale.target = &scale.transform();
    scale.from = {1, 1, 1};
    scale.to = {2, 2, 2};
    scale.css = Style(0.5f);
    scale.Play(Note("done"));
    // Switched off before any frame has passed. A routine hosted by the button would stop here,
    // and neither the scale nor the callback would arrive.
    scale.gameObject().SetActive(false);
    StepSeconds(0.6f);
    EXPECT_EQ(scale.transform().localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(PlayableTweenTest, OverrideFormsReplaceTheStylesDelaysButRollItsDuration) {
    FadeCanvasGroupTween& fade = MakeFade("Panel", Style(0.5f, 5.0f, 5.0f));
    // The given delays add up to 0.2 + 0.1 = 0.3 s, so at 0.25 s nothing has moved. By 0.85 s even
    // the full 0.5 s duration is over (0.3 + 0.5 = 0.8). With the style's own delays the wait
    // would be 10 s.
    fade.Play(0.2f, 0.1f, Note("done"));
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(fade.canvasGroup->alpha(), 0.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(PlayableTweenTest, AnchoredPositionsAreTakenFromTheReferencesWhenPlayStarts) {
    auto& tween = Create("Card").AddComponent<gloam::RectTransformAnchoredPositionTween>();
    tween.target = &tween.gameObject().AddComponent<engine::RectTransform>();
    tween.from = &Create("From").AddComponent<engine::RectTransform>();
    tween.to = &Create("To").AddComponent<engine::RectTransform>();
    tween.to->anchoredPosition = {10, 20};
    tween.css = Style(0.5f);
    tween.Play();
    // Moving the reference after Play must not matter: the tween ends at (10, 20), the position
    // read at the start.
    tween.to->anchoredPosition = {99, 99};
    StepSeconds(0.6f);
    EXPECT_EQ(tween.target->anchoredPosition, engine::Vector2(10, 20));
}

TEST_F(PlayableTweenTest, AGroupCallsBackAfterItsLongestMemberOnScaledTime) {
    auto& group = Create("Group").AddComponent<gloam::TweenGroup>();
    // Quick needs 0.1 + 0.1 + 0.3 = 0.5 s and Slow 0.2 + 1.0 = 1.2 s, so the group is still
    // waiting at 1.1 s and done at 1.25 s.
    group.tweens = {&MakeFade("Quick", Style(0.3f, 0.1f, 0.1f, true)), &MakeFade("Slow", Style(1.0f, 0.2f, 0, true))};
    group.Play(Note("group"));
    StepSeconds(1.1f);
    EXPECT_TRUE(calls.empty());
    StepSeconds(0.15f);
    EXPECT_EQ(calls, std::vector<std::string>{"group"});

    calls.clear();
    // Stops scaled time only. Both members use unscaled time and finish their reverse within the 3
    // s.
    engine::Time::SetTimeScale(0);
    group.PlayReverse(Note("reverse"));
    StepSeconds(3.0f);
    EXPECT_TRUE(calls.empty()) << "real-time members are done, but the group waits on scaled time";
    EXPECT_FLOAT_EQ(group.tweens[1]->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    engine::Time::SetTimeScale(1);
    // No scaled time passed during the pause, so the whole 1.2 s wait is still ahead.
    StepSeconds(1.25f);
    EXPECT_EQ(calls, std::vector<std::string>{"reverse"});

    auto& empty = Create("Empty").AddComponent<gloam::TweenGroup>();
    empty.Play(Note("empty"));
    EXPECT_EQ(calls.back(), "empty") << "no members: no wait";
}

TEST_F(PlayableTweenTest, AnimatorTweensPlayTheirStateFromZeroScaleAfterRealTimeDelays) {
    engine::GameObject& badge = Create("Badge");
    auto& tween = badge.AddComponent<gloam::AnimatorTween>();
    tween.animator = &badge.AddComponent<engine::Animator>();
    // Neither call names Idle, so finding Show or Hide later proves that the tween switched the
    // state.
    tween.animator->SetRuntimeAnimatorController(engine::AnimatorControllerLoader::Parse(
        nlohmann::json::parse(R"({"layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Show"},
                                                                           {"name": "Hide"}]}]})"),
        "Badge.json", "Badge"));
    tween.playState = "Show";
    tween.reverseState = "Hide";
    // The delays add up to 0.4 s. The 9 s duration is far longer than the steps below, so a
    // callback at 0.45 s shows that it is not waited for.
    tween.css = Style(9.0f, 0.2f, 0.2f);
    auto inState = [&](const char* state) {
        return tween.animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    };
    // The style does not ask for unscaled time, yet the delays have to pass while the game is
    // paused.
    engine::Time::SetTimeScale(0);

    tween.Play(Note("shown"));
    EXPECT_FALSE(badge.activeSelf()) << "hidden until its state starts";
    // Past the first delay of 0.2 s but short of both, so the badge has to be at zero scale and
    // still hidden.
    StepSeconds(0.25f);
    EXPECT_EQ(badge.transform().localScale(), engine::Vector3::zero());
    EXPECT_FALSE(badge.activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"shown"}) << "without waiting for the animation";
    StepFrames(1);
    EXPECT_TRUE(inState("Show"));

    // Scale is set back by hand so that the zero read below can come only from PlayReverse.
    badge.transform().SetLocalScale(engine::Vector3::one());
    tween.PlayReverse();
    StepSeconds(0.25f);
    EXPECT_TRUE(badge.activeSelf()) << "reversing keeps the object active";
    EXPECT_EQ(badge.transform().localScale(), engine::Vector3::zero());
    StepSeconds(0.25f);
    EXPECT_TRUE(inState("Hide"));
}

TEST_F(PlayableTweenTest, AMissingStyleOrTargetIsAnError) {
    FadeCanvasGroupTween& fade = MakeFade("Panel", nullptr);
    // A missing style is thrown straight to the caller, while the missing target further down ends
    // up in the log and the callback is dropped.
    EXPECT_THROW(fade.Play(), engine::MissingReferenceError);
    fade.css = Style(0.5f);
    fade.canvasGroup = nullptr;
    fade.Play(Note("never"));
    StepSeconds(1.0f);
    EXPECT_TRUE(calls.empty());
    // A single error over a whole second of frames: the failed tween does not try again on each
    // frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
