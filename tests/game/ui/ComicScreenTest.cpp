/*
 * Follows a comic from opening to closing: at normal speed, with the speed-up key held, and with a
 * template that fails to load. The level is paused meanwhile, so the waits are in real time, and
 * the tests look just before and just after the expected end.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/ui/ComicFixture.h"

namespace gloam::testing {
namespace {

using ComicScreenTest = ComicFixture;

TEST_F(ComicScreenTest, AComicPlaysItsIntroAndItsDurationOverThePausedLevelThenHidesAndCloses) {
    LoadComicLevel(GameplayType::MOBILE);
    ASSERT_TRUE(Open(kComic, 3.0f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    StepFrames(1);
    ASSERT_NE(screen->comic(), nullptr);
    EXPECT_TRUE(screen->holdToSkipMobile->activeSelf());
    EXPECT_FALSE(screen->holdToSkipPC->activeSelf());
    // An intro shorter than 2 s still waits 2 s; then 3 s of comic and 0.9 of the 0.5 s "Hide".
    StepSeconds(4.9f);
    // The end is due at 2 + 3 + 0.45 = 5.45 s, so the comic is still there at 4.9 s and gone at
    // 5.7 s.
    EXPECT_NE(screen->comic(), nullptr);
    StepSeconds(0.8f);
    EXPECT_EQ(screen->comic(), nullptr);
    EXPECT_EQ(screen->currentComicID, "");
    EXPECT_TRUE(flow->screenStack.empty());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ComicScreenTest, HoldingSpeedUpFromTheStartSpeedsNothingUpBeforeTwoSecondsThenRunsTenTimesFaster) {
    LoadComicLevel(GameplayType::PC);
    ASSERT_TRUE(Open(kComic, 10.0f));
    keyboard.Press("space");
    StepSeconds(2.0f);
    ASSERT_NE(screen->comic(), nullptr);
    // 10 s of comic go by in 1 s of real time, then the hide.
    StepSeconds(0.9f);
    // At 2.9 s the sped-up part has 0.1 s left; by 3.7 s the hide is over too.
    EXPECT_NE(screen->comic(), nullptr);
    StepSeconds(0.8f);
    EXPECT_EQ(screen->comic(), nullptr);
    keyboard.Release("space");
}

TEST_F(ComicScreenTest, ATemplateThatDoesNotLoadClosesTheScreenNamesTheIdAndResumesTheLevel) {
    LoadComicLevel(GameplayType::MOBILE);
    // Open succeeds even for a missing template; the failure comes later and must undo the pause.
    ASSERT_TRUE(Open("Comics/Missing", 3.0f));
    StepSeconds(1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Comics/Missing"));
    EXPECT_TRUE(flow->screenStack.empty());
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(screen->currentComicID, "");
}

}  // namespace
}  // namespace gloam::testing
