/*
 * Checks an effect that drops the global time scale to 0.1 and eases it back to 1 over a style's
 * duration, along with how it yields to a level pause. Frames are stepped at a fixed 1/60 s of
 * real time, so the scale expected after some frames is 0.1 + 0.9 times the curve's value there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "game/effects/FreezeFrame.h"
#include "game/levels/ClearSpecificEnemiesCondition.h"
#include "tests/game/levels/LevelFixture.h"

namespace gloam::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Play takes a plain pointer to a style, so the tests keep the returned owner in a local for as
// long as the freeze may run.
std::shared_ptr<EaseCSS> Style(float duration, float delay = 0.0f,
                               engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {
    auto css = engine::DataAsset::Create<EaseCSS>();
    css->duration = duration;
    css->delay = delay;
    css->curve = std::move(curve);
    return css;
}

class FreezeFrameTest : public LevelFixture {
protected:
    // The level gets a win condition on an enemy that no test harms, so it is not won while the
    // time scale is being measured. One frame is stepped before any test calls Play.
    void SetUp() override {
        LoadLevel([this] {
            controller = &AddController();
            auto& win = Create("Win").AddComponent<ClearSpecificEnemiesCondition>();
            win.charactersToClear = {&MakeCharacter<TestEnemy>("Rat", 10, "Enemy").gameObject()};
            controller->successConditions = {&win};
            freeze = &Create("FreezeFrame").AddComponent<FreezeFrame>();
            freeze->css = Style(0.5f);
        });
        StepFrames(1);
    }
    static float Scale() { return engine::Time::timeScale(); }

    LevelController* controller = nullptr;
    FreezeFrame* freeze = nullptr;
};

// The curve says how far the time scale has come back: 0 the full freeze, 1 normal speed, on real time.
TEST_F(FreezeFrameTest, DropsTheTimeScaleAtOnceAndEasesItBackAlongTheCurveOnRealTime) {
    freeze->Play(nullptr);
    EXPECT_FLOAT_EQ(Scale(), 0.1f) << "the own style, from the first frame";
    // One frame is 1/30 of the half second, giving 0.13. Fifteen frames make a quarter second and
    // 0.55, and the thirty-first passes the end.
    StepFrames(1);
    EXPECT_NEAR(Scale(), 0.1f + 0.9f * (kFrame / 0.5f), 1e-4f);
    StepFrames(14);
    EXPECT_NEAR(Scale(), 0.1f + 0.9f * 0.5f, 1e-3f) << "half way after a quarter second of real time";
    StepFrames(16);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(freeze->isFreezing());
}

TEST_F(FreezeFrameTest, AStyleOfNoDurationHoldsOneFrameAndAnOvershootBelowZeroStopsTheGame) {
    auto instant = Style(0.0f);
    freeze->Play(instant.get());
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // This curve falls to -1, so the scale would be 0.1 - 0.9t and go below zero after about 0.11
    // s. At 40 frames it would be -0.5, which must show as 0.
    auto dip = Style(1.0f, 0.0f, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -1.0f));
    freeze->Play(dip.get());
    StepFrames(40);
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "held at a stop, not refused";
    StepFrames(30);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "and still ends at normal speed";
}

TEST_F(FreezeFrameTest, ASecondFreezeStopsTheFirstAndDropsAgainAfterItsOwnDelay) {
    auto slow = Style(5.0f);
    auto late = Style(0.5f, 0.1f);
    freeze->Play(slow.get());
    StepFrames(60);
    // One second of a five-second freeze is a fifth of the way, so the scale is about 0.1 + 0.9 *
    // 0.2 = 0.28.
    const float reached = Scale();
    EXPECT_GT(reached, 0.2f);
    freeze->Play(late.get());
    StepFrames(5);
    EXPECT_FLOAT_EQ(Scale(), reached) << "the first freeze writes no more while the second waits";
    // At a scale near 0.28 a delay of 0.1 s takes about 0.36 s of real time, some 22 frames, which
    // fits within the limit of 60.
    ASSERT_TRUE(StepUntil([&] { return Scale() < reached; }, 60)) << "the delay runs on scaled time";
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    StepFrames(40);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// The level's pause wins: a pause during a freeze stays paused, and a freeze that ends meanwhile leaves the
// pause's time scale; after the unpause a freeze still running goes on easing.
TEST_F(FreezeFrameTest, APauseDuringAFreezeStaysPausedAndTheFreezeEndsIntoIt) {
    freeze->Play(nullptr);
    StepFrames(5);
    controller->Pause();
    StepFrames(10);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // By now 55 frames have passed since Play, more than the half second needed, so the freeze
    // runs out while the level is paused.
    StepFrames(40);
    EXPECT_FALSE(freeze->isFreezing());
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "the freeze ended into the pause";
    controller->Unpause();
    StepFrames(3);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    freeze->Play(nullptr);
    controller->Pause();
    StepFrames(5);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // Six frames after Play the half-second freeze is still under way, so the scale must land
    // between 0.1 and 1 and not jump to normal speed.
    controller->Unpause();
    StepFrames(1);
    EXPECT_GT(Scale(), 0.1f);
    EXPECT_LT(Scale(), 1.0f) << "the freeze goes on after the unpause";
    StepFrames(30);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

}  // namespace
}  // namespace gloam::testing
