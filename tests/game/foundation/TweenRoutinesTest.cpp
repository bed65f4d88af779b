/*
 * Runs the game's tween routines on the shared coroutine runner and samples their targets between
 * time steps. A tween waits for its delay, applies the start value, waits again, follows the curve
 * and finally sets the exact end value before calling back once. The variants take either a style
 * object or plain numbers and run on scaled or real time. Expected times allow about a frame of
 * slack, because a tween ends on the first frame past its duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/GlideExtensions.h"
#include "game/foundation/ShakeCSS.h"
#include "game/foundation/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;
using gloam::AmountType;
using gloam::EaseCSS;
using gloam::Tween;

// Assigning plain numbers makes the amounts fixed, so timing is exact unless a test changes the
// type afterwards.
std::shared_ptr<EaseCSS> Style(float duration, float delay = 0, float delayBeforeAnimation = 0) {
    auto css = std::make_shared<EaseCSS>();
    css->duration = duration;
    css->delay = delay;
    css->delayBeforeAnimation = delayBeforeAnimation;
    return css;
}

class TweenRoutinesTest : public gloam::testing::SceneFixture {
protected:
    // Initialised after the scene fixture, so Create can be used here. The group below is built
    // from this object and must stay declared after it.
    engine::GameObject& object = Create("Panel");
    engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
    int done = 0;
    float doneAt = -1;

    // The callback writes to the fixture and records scaled game time, which stands still while
    // the time scale is 0.
    Tween::OnDone CountDone() {
        return [this] {
            ++done;
            doneAt = engine::Time::time();
        };
    }
    // The routine belongs to the runner and not to the object it animates, so destroying the
    // target does not stop it.
    engine::RoutineHandle Start(engine::Routine routine) {
        return gloam::CoroutineRunner::Instance()->StartRoutine(std::move(routine));
    }
};

TEST_F(TweenRoutinesTest, DelaysThenTheStartValueThenTheAnimationThenTheExactEnd) {
    group.SetAlpha(0.5f);
    auto css = Style(1.0f, 0.5f, 0.5f);
    css->curve = engine::AnimationCurve::Linear(0, 0, 1, 0.8f);
    Start(Tween::CanvasGroupAlpha(&group, 0.2f, 1.0f, *css, false, CountDone()));
    // The delay ends at 0.5 s, the hold at 1.0 s and the animation at 2.0 s. The samples fall at
    // 0.45, 0.55, 0.95, 1.5, 1.9 and 2.05 s, on either side of these borders.
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f) << "untouched during the delay";
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.2f) << "the start value, without the curve";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.2f) << "held during the delay before animation";
    StepSeconds(0.55f);
    // Halfway, the curve gives 0.8 * 0.5 = 0.4. Over the range from 0.2 to 1.0 that makes 0.2 +
    // 0.8 * 0.4 = 0.52.
    EXPECT_NEAR(group.alpha(), 0.2f + 0.8f * 0.8f * 0.5f, 0.03f) << "halfway along the curve";
    StepSeconds(0.4f);
    EXPECT_EQ(done, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f) << "the end value is exact although the curve ends at 0.8";
    EXPECT_NEAR(doneAt, 2.0f + kFrame, 1.5f * kFrame) << "the first frame whose counter passes the duration";
}

TEST_F(TweenRoutinesTest, ARandomDurationIsRolledOncePerTween) {
    auto css = Style(0);
    css->duration.type = AmountType::RANDOM;
    css->duration.randomAmount = {1, 2};
    Start(Tween::CanvasGroupAlpha(&group, 0, 1, *css, false, CountDone()));
    // The roll has already happened here, as the routine runs up to its first wait when it is
    // started.
    float rolled = css->duration.lastRolledAmount;
    ASSERT_GE(rolled, 1.0f);
    // Longer than the largest possible roll of 2 s, so the tween has finished whatever was drawn.
    StepSeconds(2.2f);
    EXPECT_NEAR(doneAt, rolled + kFrame, 1.5f * kFrame);
}

TEST_F(TweenRoutinesTest, ReversedRealTimeAndZeroDurationTweens) {
    engine::Time::SetTimeScale(0);
    Start(Tween::CanvasGroupAlphaUDT(&group, 0, 1, 1.0f, 0, 0, std::nullopt, true, CountDone()));
    // No frame has passed yet: without delays the start value is applied within the start itself,
    // so the old value is never shown.
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f) << "reversed: starts at the end value";
    StepSeconds(0.5f);
    EXPECT_NEAR(group.alpha(), 0.5f, 0.03f) << "real time runs while the game is paused";
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(done, 1);

    std::vector<float> seen;
    auto& scaled = Create("Scaled").transform();
    Start(Tween::TransformScaleUDT(&scaled, Vector3::zero(), Vector3(2, 2, 2), 0.0f, 0, 0, std::nullopt, false,
                                   [&] { seen.push_back(scaled.localScale().x); }));
    for (int i = 0; i < 3; ++i) {
        seen.push_back(scaled.localScale().x);
        StepFrames(1);
    }
    EXPECT_EQ(seen, (std::vector<float>{2, 2, 2, 2})) << "a zero duration shows the end, never an undefined value";
}

TEST_F(TweenRoutinesTest, StoppedOrDestroyedTweensNeverCallBack) {
    engine::RoutineHandle handle = Start(Tween::CanvasGroupAlphaSDT(&group, 0, 1, 1.0f, 0, 0, std::nullopt, false, CountDone()));
    StepSeconds(0.5f);
    // Stopping freezes the target at its current value: it neither jumps to the end nor calls
    // back.
    gloam::CoroutineRunner::Instance()->StopCoroutineHandle(handle);
    float heldAt = group.alpha();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(group.alpha(), heldAt);

    Start(Tween::CanvasGroupAlphaSDT(&group, 0, 1, 1.0f, 0, 0, std::nullopt, false, CountDone()));
    // The runner keeps the second tween going after its target is gone, so the routine itself has
    // to notice and end, which logs the one error expected below.
    engine::Object::Destroy(object);
    StepSeconds(1.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "the destroyed target ends the routine with an error";
}

TEST_F(TweenRoutinesTest, RectangleTweensFollowTheirMovingReferences) {
    auto& target = Create("Target").AddComponent<engine::RectTransform>();
    auto& from = Create("From").AddComponent<engine::RectTransform>();
    auto& to = Create("To").AddComponent<engine::RectTransform>();
    to.anchoredPosition = {100, 0};
    to.transform().SetLocalScale({3, 3, 3});
    to.transform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
    Start(Tween::RectTransformationSDT(&target, &from, &to, 1.0f, 0, 0, std::nullopt, false, CountDone()));
    StepSeconds(0.5f);
    // Halfway between the references: x from 0 to 100 gives 50, scale from 1 to 3 gives 2, and the
    // angle from 0 to 90 gives 45.
    EXPECT_NEAR(target.anchoredPosition.x, 50, 2);
    EXPECT_NEAR(target.transform().localScale().x, 2, 0.05f);
    EXPECT_NEAR(target.transform().eulerAngles().z, 45, 2);
    // The end reference moves in mid-flight. Finishing at 200 shows that the references are read
    // as the tween runs and not copied at the start.
    to.anchoredPosition = {200, 0};
    StepSeconds(0.6f);
    EXPECT_EQ(target.anchoredPosition, engine::Vector2(200, 0));
}

TEST_F(TweenRoutinesTest, ShakesAroundTheirBaseAndPutItBack) {
    struct Case {
        const char* name;
        bool useLocal;
        Tween::ShakeType type;
        Vector3 expectedEnd;
    };
    // Both objects start at x = 5. Without local values the shake is centred on zero and leaves
    // the object there; with them it returns to where it was.
    const Case cases[] = {{"around local zero", false, Tween::ShakeType::POS, Vector3::zero()},
                          {"around its own place", true, Tween::ShakeType::POS | Tween::ShakeType::SCALE, {5, 0, 0}}};
    for (const Case& c : cases) {
        auto& shaken = Create(c.name).transform();
        shaken.SetLocalPosition({5, 0, 0});
        auto css = std::make_shared<gloam::ShakeCSS>();
        css->duration = 0.5f;
        css->delay = 0;
        css->delayBeforeAnimation = 0;
        css->magnitude = {1, 1, 1};
        css->type = c.type;
        css->useLocalTransformValues = c.useLocal;
        Start(Tween::Shake(&shaken, *css, false));
        Vector3 base = c.expectedEnd;
        float farthest = 0;
        for (int i = 0; i < 20; ++i) {
            StepFrames(1);
            farthest = std::max(farthest, Vector3::Distance(shaken.localPosition(), base));
            // With a magnitude of 1 on each axis the farthest corner lies sqrt(3), about 1.73,
            // from the base. The small addition allows for rounding.
            ASSERT_LE(Vector3::Distance(shaken.localPosition(), base), std::sqrt(3.0f) + 1e-4f) << c.name;
        }
        // Guards against a shake that does nothing, which would pass the upper limit as well.
        EXPECT_GT(farthest, 0.05f) << c.name;
        StepSeconds(0.5f);
        EXPECT_EQ(shaken.localPosition(), c.expectedEnd) << c.name;
        EXPECT_EQ(shaken.localScale(), Vector3::one()) << c.name;
    }
}

TEST_F(TweenRoutinesTest, SkippedShakeFramesDoNotCountTowardsTheDuration) {
    auto& shaken = Create("Shaken").transform();
    // Only every third frame shakes and adds its time, so the 0.5 s duration takes about 1.5 s.
    // That is why it is unfinished at 1.0 s and done by 1.6 s.
    Start(Tween::ShakeSDT(&shaken, {1, 1, 1}, Tween::ShakeType::ROT, false, 3, 0.5f, 0, 0, std::nullopt, false,
                          CountDone()));
    StepSeconds(1.0f);
    EXPECT_EQ(done, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(done, 1) << "about three times the duration";
    EXPECT_EQ(shaken.localRotation(), engine::Quaternion::identity());
}

TEST_F(TweenRoutinesTest, BezierPointsAndStyledLibraryTweens) {
    // At 0.5 three points weigh 1/4, 1/2 and 1/4, giving x = 0.5 + 0.5 = 1 and y = 1. Four points
    // weigh 1/8, 3/8, 3/8 and 1/8, giving x = 1.5 and y = 2.25.
    EXPECT_EQ(Tween::GetSimpleBezierPoint3({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), Vector3(1, 1, 0));
    EXPECT_EQ(Tween::GetSimpleBezierPoint4({0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}, 0.5f), Vector3(1.5f, 2.25f, 0));

    // The style's 5 s differs from the tween's 0.5 s on purpose, so it would show if SetCSS copied
    // the duration along with the delay, the time source and the ease.
    auto css = Style(5.0f, 0.25f);
    css->useUnscaledDeltaTime = true;
    auto tween = gloam::GlideExtensions::SetCSS(engine::Tweens::Alpha(group, 1.0f, 0.5f), *css);
    EXPECT_FLOAT_EQ(tween->duration(), 0.5f) << "the duration stays the tween's own";
    EXPECT_FLOAT_EQ(tween->delay(), 0.25f);
    EXPECT_TRUE(tween->useUnscaledTime());
    EXPECT_TRUE(tween->ease().has_value());
}

}  // namespace
