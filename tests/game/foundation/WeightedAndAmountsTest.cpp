/*
 * Draws repeatedly from weighted collections and rolled amounts and compares the outcome with the
 * weights and ranges they were given. Collections are filled through Add, then checked by their
 * derived totals, by single draws that Shares counts, or by several draws at once. Amount
 * variables roll when they are converted to a number; the weighted type takes its value from a
 * collection of its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/foundation/AmountFloatVar.h"
#include "game/foundation/AmountIntVar.h"
#include "game/foundation/WeightedCollection.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::AmountType;
using gloam::WeightedCollection;

class WeightedTest : public gloam::testing::SceneFixture {
protected:
    static constexpr int kDraws = 20000;

    // Returns the fraction of draws each element got. An element that was never drawn has no
    // entry, so the map's size also tells how many different results came up.
    std::map<int, double> Shares(const WeightedCollection<int>& collection) {
        std::map<int, double> counts;
        for (int i = 0; i < kDraws; ++i) counts[collection.GetWeightedItem()] += 1.0 / kDraws;
        return counts;
    }
};

TEST_F(WeightedTest, DrawsFollowTheWeightsAndAMinimumTotalLeavesRoomForNothing) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, float>> weights;
        bool hasMinimum;
        std::map<int, double> expected;  // 0 is "nothing"
    };
    // The minimum total is 100. Weights 30 and 20 leave 50 of it unclaimed, so half the draws give
    // nothing; 60 and 60 already exceed it and no room is left.
    const Case cases[] = {
        {"plain", {{1, 1}, {2, 1}, {3, 2}}, false, {{1, 0.25}, {2, 0.25}, {3, 0.5}}},
        {"padded", {{1, 30}, {2, 20}}, true, {{0, 0.5}, {1, 0.3}, {2, 0.2}}},
        {"over the minimum", {{1, 60}, {2, 60}}, true, {{1, 0.5}, {2, 0.5}}},
    };
    for (const Case& c : cases) {
        WeightedCollection<int> collection;
        collection.hasMinimumTotalWeight = c.hasMinimum;
        for (auto [element, weight] : c.weights) collection.Add(element, weight);
        std::map<int, double> shares = Shares(collection);
        // Checked before the shares are read, because operator[] on the map adds missing elements.
        EXPECT_EQ(shares.size(), c.expected.size()) << c.name;
        // With 20000 draws a share of 0.5 strays by about 0.0035 (one standard deviation), so 0.02
        // leaves more than five of them.
        for (auto [element, share] : c.expected) EXPECT_NEAR(shares[element], share, 0.02) << c.name << " " << element;
    }
}

TEST_F(WeightedTest, DerivedWeightsAndRemoval) {
    WeightedCollection<int> collection;
    collection.hasMinimumTotalWeight = true;
    collection.Add(7, 30);
    collection.Add(8, 20);
    EXPECT_FLOAT_EQ(collection.totalWeight(), 100);
    EXPECT_FLOAT_EQ(collection[1].cummulativeWeight, 50);
    EXPECT_FLOAT_EQ(collection.ItemOf(7)->percentChance, 0.3f);
    EXPECT_EQ(collection.ItemOf(9), nullptr);
    EXPECT_FALSE(collection.Remove(9));
    EXPECT_TRUE(collection.Remove(7));
    EXPECT_EQ(collection.Count(), 1);
    // Removal recomputes the running sums: element 8 moves to the front and its sum drops from 50
    // to 20.
    EXPECT_FLOAT_EQ(collection[0].cummulativeWeight, 20);

    WeightedCollection<int> empty;
    EXPECT_EQ(empty.GetWeightedItem(), 0);
    empty.Add(5, 0);
    EXPECT_EQ(empty[0].percentChance, 0.0f) << "no division by a zero total";
}

TEST_F(WeightedTest, SeveralDrawsNeverExceedTheItemsAndLeaveTheCollectionAlone) {
    WeightedCollection<int> collection;
    for (int i = 1; i <= 3; ++i) collection.Add(i, 1);
    for (int round = 0; round < 50; ++round) {
        // Asking for 5 of 3 items is cut to 3. The set proves that nothing repeats with false;
        // with true only the count is checked.
        std::vector<int> drawn = collection.GetWeightedItems(5, false);
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
        EXPECT_EQ(collection.GetWeightedItems(5, true).size(), 3u);
    }
    EXPECT_EQ(collection.Count(), 3);
}

TEST_F(WeightedTest, AmountsRollOnEveryReadWithinTheirRanges) {
    gloam::AmountIntVar whole;
    whole.type = AmountType::RANDOM;
    gloam::AmountFloatVar real;
    real.type = AmountType::RANDOM;
    real.randomAmount = {1, 2};
    std::set<int> wholes;
    float lowest = 10;
    float highest = 0;
    for (int i = 0; i < 2000; ++i) {
        // The conversion itself rolls, so the result is kept in a local; reading the variable
        // again would give another number.
        int w = whole;
        wholes.insert(w);
        EXPECT_EQ(whole.lastRolledAmount, w);
        float r = real;
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_EQ(wholes, (std::set<int>{1, 2, 3, 4})) << "the integer range leaves out its top";
    EXPECT_GE(lowest, 1.0f);
    EXPECT_LE(highest, 2.0f);
    // 2000 even rolls would all stay under 1.99 with a chance of about two in a billion.
    EXPECT_GT(highest, 1.99f);

    gloam::AmountFloatVar fixed(3.5f);
    fixed.lastRolledAmount = -1;
    EXPECT_FLOAT_EQ(fixed, 3.5f);
    EXPECT_FLOAT_EQ(fixed.lastRolledAmount, -1) << "a fixed read rolls nothing";

    gloam::AmountIntVar weighted;
    weighted.type = AmountType::WEIGHTED;
    weighted.weightedAmount.Add(42, 1);
    EXPECT_EQ(weighted.amount(), 42);
}

}  // namespace
