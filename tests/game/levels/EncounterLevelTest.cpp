/*
 * Plays a whole encounter level from the content: break the crate, pass the gate, reload from the
 * checkpoint, then clear two waves of enemies. The hero is warped from place to place and enemies
 * are killed directly, so the case tests the level's triggers, saved state and events and not
 * walking or combat. The steps build on one another, since the reload relies on the checkpoint
 * reached before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/ObjectQueries.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Damage.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/levels/WaveSpawn.h"
#include "game/world/GateController.h"
#include "tests/game/persistence/ContentLevelFixture.h"

namespace {

using engine::Vector3;
using gloam::SaveSystem;

constexpr int kEncounterTest = 8;

// The content's encounter test level: a crate before a gate, a checkpoint behind it, and an arena whose
// trigger starts two waves of crabs; clearing the last wave completes the level.
class EncounterLevelTest : public gloam::testing::ContentLevelFixture {
protected:
    void Walk(Vector3 to) {
        // Warping skips the ground between, so only triggers at the destination can notice the
        // hero; the three frames give them time to.
        Hero().GetComponent<engine::NavMeshAgent>()->Warp(to);
        StepFrames(3);
    }
    gloam::GateController& Gate() { return *Named("Gate")->GetComponent<gloam::GateController>(); }
    gloam::WaveSpawn& Waves() { return *Named("CrabWaves")->GetComponent<gloam::WaveSpawn>(); }
    bool BlockerUp() { return Gate().blocker->activeSelf(); }

    // Kills each crab once it is out, for up to `seconds`; returns how many it killed.
    int FightFor(float seconds) {
        int killed = 0;
        // Runs for the full time even when no enemy is left, because a later wave may still be on
        // its way. Twelve seconds make 48 rounds.
        for (float t = 0; t < seconds; t += 0.25f) {
            StepSeconds(0.25f);
            for (auto* enemy : engine::FindObjectsOfType<gloam::EnemyCharacter>()) {
                // A dead enemy can still be found in the scene for a while, and without this it
                // would be counted again in the next round.
                if (enemy->IsDead()) continue;
                enemy->Kill();
                ++killed;
            }
        }
        return killed;
    }
};

TEST_F(EncounterLevelTest, TheCrateOpensTheGateWhichShutsBehindTheHeroStaysShutAfterAReloadAndTwoWavesEndTheLevel) {
    StartAt(kEncounterTest);
    StepSeconds(1.0f);
    ASSERT_EQ(ActiveScene(), kEncounterTest);
    ASSERT_NE(Named("Gate"), nullptr);
    ASSERT_TRUE(Gate().blocker);
    EXPECT_TRUE(Gate().isClosed());
    EXPECT_TRUE(BlockerUp());

    Named("Crate")->GetComponent<gloam::BreakableObject>()->TakeDamage(std::make_shared<gloam::Damage>(100.0f));
    EXPECT_FALSE(Gate().isClosed()) << "breaking the crate opens the gate";
    EXPECT_FALSE(BlockerUp());
    Walk({0, 0, -4});
    Walk({0, 0, 0});
    EXPECT_TRUE(Gate().isClosed()) << "shut behind the hero";
    EXPECT_TRUE(BlockerUp());
    EXPECT_EQ(recorder->Count("OnCheckpointReached"), 1);

    // Set before the reload, so the level resumes from the checkpoint just reached and not from
    // its start.
    SaveSystem::SetLoadLastCheckpointOnNextStart(true);
    Reload();
    ASSERT_EQ(ActiveScene(), kEncounterTest);
    EXPECT_TRUE(Gate().isClosed()) << "the saved state, without the animation";
    EXPECT_TRUE(BlockerUp());
    EXPECT_EQ(Named("Crate"), nullptr);
    EXPECT_FALSE(Gate().isInteractable()) << "still shut for good";
    ASSERT_FALSE(Gate().openConditions.empty());
    // The crate is gone after the reload and cannot be broken again, so the condition's report is
    // made by hand.
    Gate().ConditionMet(*Gate().openConditions.front());
    EXPECT_TRUE(Gate().isClosed()) << "a condition reporting after the reload opens nothing";

    StepSeconds(1.0f);
    // The total reads 5 before the hero enters the arena, so it already covers both waves; the
    // kills below must match it.
    EXPECT_EQ(Waves().TotalEnemiesSpawnedCount(), 5);
    Walk({0, 0, 4});
    EXPECT_EQ(recorder->Count("OnWaveSpawnActivated"), 1);
    EXPECT_EQ(FightFor(12.0f), 5);
    // Two waves cleared but one last wave and one completion: the first wave's end must not finish
    // the level.
    EXPECT_EQ(recorder->Count("WaveCleared"), 2);
    EXPECT_EQ(recorder->Count("OnLastWaveCleared"), 1);
    EXPECT_EQ(recorder->Count("LevelComplete"), 1);
    EXPECT_EQ(recorder->Count("LevelFailed"), 0);
}

}  // namespace
