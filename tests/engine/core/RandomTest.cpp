/*
 * Checks the repeatability, the bounds and the independence of three random sources: the engine's,
 * the shared one and the visual one. The independence tests share one pattern: seed a source, note
 * the numbers it gives, seed it again, let visual draws happen, then expect the noted numbers
 * unchanged. All three sources are static state, so a test has to seed a source before it relies
 * on exact values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/VisualRandom.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Random;

class RandomTest : public gloam::testing::SceneFixture {};

TEST_F(RandomTest, SeededSequencesRepeat) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 8; ++i) values.push_back(Random::value());
        return values;
    };
    Random::InitState(99);
    auto first = draw();
    Random::InitState(99);
    EXPECT_EQ(draw(), first);
    Random::InitState(100);
    // A neighbouring seed must change the sequence, or a generator that ignored its seed would
    // pass the check above.
    EXPECT_NE(draw(), first);
}

// Looks that roll through the engine's source do so inside a visual scope: they draw the visual source's
// numbers, and the game's sequence is the same whether they drew or not.
TEST_F(RandomTest, EngineDrawsInsideAVisualScopeComeFromTheVisualSource) {
    Random::InitState(7);
    const float first = Random::value();
    const float second = Random::value();
    // Seeding again rewinds the sequence, so the next two engine draws must be first and then
    // second.
    Random::InitState(7);
    std::vector<float> effects;
    EXPECT_EQ(Random::value(), first);
    engine::VisualRandom::InitState(3);
    {
        // The redirection lasts as long as this object, so the inner braces decide where it ends.
        // The draw after them comes from the engine's source again.
        engine::VisualRandom::Scope scope;
        for (int i = 0; i < 5; ++i) effects.push_back(Random::Range(0.0f, 1.0f));
        Random::insideUnitSphere();
    }
    // Six calls were made inside the scope; had even one advanced the engine's source, this would
    // be a later number than second.
    EXPECT_EQ(Random::value(), second);
    engine::VisualRandom::InitState(3);
    // A range from 0 to 1 leaves the raw number as it is, so the first effect equals the visual
    // source's first value for seed 3.
    EXPECT_EQ(engine::VisualRandom::value(), effects.front());
}

TEST_F(RandomTest, RangesKeepTheirBounds) {
    // Shows that 2, the highest integer allowed, does turn up; the bounds checks alone would also
    // pass if the range stopped at 1.
    bool sawTop = false;
    for (int i = 0; i < 20000; ++i) {
        int n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3) << "integer ranges exclude their top";
        sawTop = sawTop || n == 2;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_LT(engine::SharedRandom::NextDouble(), 1.0);
        ASSERT_LT(engine::SharedRandom::Next(5, 7), 7);
    }
    EXPECT_TRUE(sawTop);
    // An empty range gives its lower bound, and so does a reversed one: from 4 to 2 the answer is
    // 4.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(engine::SharedRandom::Next(4, 2), 4);
}

}  // namespace

namespace {

// Looks may draw as often as they like: the engine's and the game's sequences go on as if they had not.
TEST_F(RandomTest, VisualDrawsLeaveTheEngineAndSharedSequencesUntouched) {
    Random::InitState(7);
    engine::SharedRandom::Seed(8);
    const float engineFirst = Random::value();
    const double sharedFirst = engine::SharedRandom::NextDouble();
    // Both sources are rewound so that the hundred rounds of visual draws fall between seeding and
    // the first number of each.
    Random::InitState(7);
    engine::SharedRandom::Seed(8);
    for (int i = 0; i < 100; ++i) {
        const float f = engine::VisualRandom::Range(15.0f, 25.0f);
        ASSERT_GE(f, 15.0f);
        ASSERT_LE(f, 25.0f);
        ASSERT_LT(engine::VisualRandom::Range(0, 3), 3);
    }
    EXPECT_EQ(Random::value(), engineFirst);
    EXPECT_EQ(engine::SharedRandom::NextDouble(), sharedFirst);

    engine::VisualRandom::InitState(5);
    const float visualFirst = engine::VisualRandom::value();
    engine::VisualRandom::InitState(5);
    EXPECT_EQ(engine::VisualRandom::value(), visualFirst) << "seeded from the run, it repeats";
}

}  // namespace
