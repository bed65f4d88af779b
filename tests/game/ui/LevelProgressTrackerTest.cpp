/*
 * Loads the first demo level and checks its progress bar against the positions of the real start,
 * checkpoints and end. The expected shares are worked out from the number of checkpoints found in
 * the scene, so they follow the level when one is added. Progress is driven by raising the
 * checkpoint event, without moving the hero.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ObjectQueries.h"
#include "game/foundation/EventManager.h"
#include "game/levels/Checkpoint.h"
#include "game/levels/LevelEndPoint.h"
#include "game/levels/PlayerStartingPoint.h"
#include "game/ui/LevelProgressTracker.h"
#include "tests/game/persistence/ContentLevelFixture.h"

namespace gloam::testing {
namespace {

// The first demo level's progress bar on its shipped HUD: a segment per stretch between its checkpoints.
class LevelProgressTrackerTest : public ContentLevelFixture {
protected:
    static constexpr int kDemoLevel1 = 3;

    LevelProgressTracker& Tracker() {
        auto* tracker = engine::FindObjectOfType<LevelProgressTracker>();
        EXPECT_NE(tracker, nullptr) << "the level has no progress bar";
        return *tracker;
    }
    engine::Vector3 Start() { return engine::FindObjectOfType<PlayerStartingPoint>()->transform().position(); }
    engine::Vector3 End() { return engine::FindObjectOfType<LevelEndPoint>()->transform().position(); }
    // The checkpoints in their order along the level.
    std::vector<Checkpoint*> Checkpoints() {
        auto all = engine::FindObjectsOfType<Checkpoint>();
        // The test takes element 0 as the first checkpoint on the way, so the list is sorted by
        // orderInLevel; equal orders keep the order in which they were found.
        std::stable_sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->orderInLevel < b->orderInLevel; });
        return all;
    }
};

TEST_F(LevelProgressTrackerTest, ACheckpointFillsItsShareInASecondAndObjectsArePlacedOnTheirStretch) {
    StartAt(kDemoLevel1);
    StepSeconds(1.0f);
    LevelProgressTracker& tracker = Tracker();
    const auto checkpoints = Checkpoints();
    ASSERT_GE(checkpoints.size(), 1u);
    // n checkpoints cut the level into n + 1 stretches with equal shares of the bar, whatever
    // their length in the world. With 3 checkpoints there are 4 segments: the first checkpoint
    // sits at 0.25 and the point halfway to it at 0.125.
    const int segments = static_cast<int>(checkpoints.size()) + 1;
    EXPECT_EQ(tracker.checkpointsCount(), segments);
    EXPECT_FLOAT_EQ(tracker.PositionOf(Start()), 0.0f);
    EXPECT_FLOAT_EQ(tracker.PositionOf(End()), 1.0f);
    const engine::Vector3 first = checkpoints[0]->transform().position();
    EXPECT_NEAR(tracker.PositionOf((Start() + first) * 0.5f), 0.5f / segments, 1e-4f) << "halfway to the first checkpoint";
    EXPECT_NEAR(tracker.PositionOf(first), 1.0f / segments, 1e-4f);

    AnimatedProgressBar& bar = *tracker.progressBar;
    EXPECT_FLOAT_EQ(bar.progress(), 0.0f);
    EventManager::TriggerEvent(EventManager::OnCheckpointReached, EventParam::NewInstance(&checkpoints[0]->gameObject(), {}));
    // Half a second in, the fill must be under way but short of the segment's end; the later 0.6 s
    // makes 1.1 s, just past the one-second fill.
    StepSeconds(0.5f);
    const float halfway = bar.progress();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f / segments);
    const engine::Rect holder = tracker.iconsHolderRect->rect();
    // The icon may not sink below the kHeroStart share of the holder's height, measured up from
    // its bottom edge; 1e-3 absorbs rounding.
    EXPECT_GE(tracker.characterIcon->anchoredPosition.y, holder.yMin() + holder.height * LevelProgressTracker::kHeroStart - 1e-3f)
        << "the hero stays at the bar's foot while the first stretch fills";
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(bar.progress(), 1.0f / segments);
    EXPECT_EQ(tracker.checkpointsReached(), 1);
}

TEST_F(LevelProgressTrackerTest, ALevelWithoutItsEndMarkerHasNoProgressBar) {
    StartAt(kDemoLevel1);
    // The marker is deactivated, not destroyed, and that already counts as a level without an end.
    engine::FindObjectOfType<LevelEndPoint>()->gameObject().SetActive(false);
    StepSeconds(1.0f);
    EXPECT_EQ(engine::FindObjectOfType<LevelProgressTracker>(), nullptr);
}

}  // namespace
}  // namespace gloam::testing
