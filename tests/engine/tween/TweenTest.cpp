/*
 * Runs tweens over simulated frames and checks the values they write, when they finish and what
 * ends them early. A test starts a tween through Tweens, steps the app with StepFrames or
 * StepSeconds, and then reads the target back. Scaled time drives a tween unless it asks for
 * unscaled time, so the tests that change the global time scale can tell the two apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/rendering/Material.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Tweens;
using engine::Vector3;

class TweenTest : public gloam::testing::SceneFixture {
protected:
    // Members are initialised in order of declaration, so object must stay above transform, which
    // is read from it.
    engine::GameObject& object = Create("Target");
    engine::Transform& transform = object.transform();
};

TEST_F(TweenTest, MovesFromTheValueAtItsStartAndLandsOnTheEndThenCallsBack) {
    int completed = 0;
    Tweens::LocalPosition(transform, {6, 0, 0}, 1.0f)->OnComplete([&] { ++completed; });
    StepFrames(1);
    // A frame is 1/60 s here, so 6 units over one second come to 0.1 per frame.
    EXPECT_EQ(transform.localPosition(), Vector3(0.1f, 0, 0)) << "moves from the frame after it was made";
    // The frame already stepped is taken off, which puts the next check at half the duration.
    StepSeconds(0.5f - kFrame);
    EXPECT_NEAR(transform.localPosition().x, 3.0f, 0.01f);
    StepSeconds(0.5f);
    EXPECT_EQ(transform.localPosition(), Vector3(6, 0, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(app().GetService<engine::TweenSystem>().activeCount(), 0u);
}

TEST_F(TweenTest, DelayEaseAndRealTime) {
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    auto tween = Tweens::Alpha(group, 1.0f, 0.5f);
    // The constant curve gives 0.25 at every time, so a linear factor cannot pass for the eased
    // one.
    tween->SetEase(engine::AnimationCurve::Constant(0, 1, 0.25f)).SetDelay(0.5f).SetUnscaledTime(true);
    engine::Time::SetTimeScale(0);
    StepSeconds(0.45f);
    EXPECT_EQ(group.alpha(), 0.0f) << "waiting for its delay";
    // Now 0.65 s have passed: 0.15 s into the tween itself, after its 0.5 s delay.
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.25f) << "the ease decides the factor";
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f) << "the end is exact whatever the ease";
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
    std::vector<float> values;
    float value = 0;
    Tweens::Value<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
        ->SetLoops(2, engine::LoopType::Yoyo);
    StepFrames(1);
    for (int i = 0; i < 70; ++i) {
        StepFrames(1);
        values.push_back(value);
    }
    // Each way lasts 30 frames. Index 28 is the 30th frame, counting the one stepped before the
    // loop, so the value is at its turn.
    EXPECT_NEAR(values[28], 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(values.back(), 0.0f);
}

TEST_F(TweenTest, RotationGoesTheShortestWay) {
    // From 170 to -170 degrees the short arc is 20 degrees through 180; the long way round would
    // be at 0 halfway.
    transform.SetLocalRotation(engine::Quaternion::Euler(0, 170, 0));
    Tweens::LocalRotation(transform, engine::Quaternion::Euler(0, -170, 0), 1.0f);
    StepFrames(1);
    StepSeconds(0.5f - kFrame);
    EXPECT_NEAR(engine::Quaternion::Angle(transform.localRotation(), engine::Quaternion::Euler(0, 180, 0)), 0.0f,
                0.5f);
}

TEST_F(TweenTest, AnUnscaledScaleTweenGrowsWhilePausedAndAnAlphaTweenKeepsTheColour) {
    auto material = std::make_shared<engine::Material>("Glow");
    material->SetColor("_TintColor", engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    Tweens::MaterialAlpha(*material, "_TintColor", 0.0f, 1.0f);
    Tweens::UniformScale(transform, 3.0f, 1.0f)->SetUnscaledTime(true);
    engine::Time::SetTimeScale(0.0f);
    StepFrames(1);
    // Half of the way from 1 to 3 is 2. The extra frame adds about 0.03, hence the tolerance.
    StepSeconds(0.5f);
    EXPECT_NEAR(transform.localScale().y, 2.0f, 0.05f) << "on real time";
    EXPECT_EQ(material->GetColor("_TintColor"), engine::Color(0.2f, 0.4f, 0.6f, 1.0f)) << "held by the pause";
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.5f);
    engine::Color tint = material->GetColor("_TintColor");
    EXPECT_NEAR(tint.a, 0.5f, 0.02f);
    EXPECT_EQ(engine::Color(tint.r, tint.g, tint.b, 1.0f), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(transform.localScale(), Vector3(3, 3, 3));
}

TEST_F(TweenTest, ZeroDurationLandsAtOnceAndADestroyedTargetEndsTheTweenQuietly) {
    Tweens::UniformScale(transform, 3.0f, 0.0f);
    StepFrames(2);
    EXPECT_EQ(transform.localScale(), Vector3(3, 3, 3));

    int completed = 0;
    auto material = std::make_shared<engine::Material>("Glow");
    Tweens::MaterialAlpha(*material, "_BaseColor", 0.0f, 1.0f)->OnComplete([&] { ++completed; });
    auto tween = Tweens::LocalScale(transform, {0, 0, 0}, 1.0f);
    tween->OnComplete([&] { ++completed; });
    StepFrames(1);
    // This drops the test's only reference to the material while its tween still has most of its
    // second to run.
    material.reset();
    engine::Object::Destroy(object);
    StepSeconds(2.0f);
    // Losing the target is not completion, so neither callback may run, even well past both
    // durations.
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tween->isActive());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TweenTest, KilledTweensStopWhereTheyAre) {
    auto tween = Tweens::LocalPosition(transform, {1, 0, 0}, 1.0f);
    StepSeconds(0.5f);
    tween->Kill();
    Vector3 heldAt = transform.localPosition();
    StepSeconds(1.0f);
    EXPECT_EQ(transform.localPosition(), heldAt);
}

}  // namespace
