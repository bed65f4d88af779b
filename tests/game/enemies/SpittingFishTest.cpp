#include <gtest/gtest.h>

#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "game/combat/DamageParabolicProjectile.h"
#include "game/enemies/JumpState.h"
#include "game/enemies/SpittingFishCharacter.h"
#include "game/enemies/StayState.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/enemies/RosterSupport.h"

namespace gloam::testing {
namespace {

class SpittingFishTest : public EnemyFixture {
protected:
    // Counts the leaps that begin over `seconds`, and whether each spat.
    struct Leaps {
        int total = 0;
        int spitting = 0;
    };
    Leaps Watch(SpittingFishCharacter& fish, float seconds) {
        Leaps leaps;
        bool wasLeaping = false;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            StepFrames(1);
            const bool leaping = In<JumpState>(fish);
            if (leaping && !wasLeaping) ++leaps.total;
            wasLeaping = leaping;
        }
        leaps.spitting = static_cast<int>(engine::FindObjectsOfType<DamageParabolicProjectile>().size());
        return leaps;
    }
};

// Over a low wall: its sight line starts 2.5 above the water, so it sees the hero, leaps every 1.5 s plus a
// leap's length, spits at each leap and hits; a hit does not break its rhythm; it dies through the pipeline.
TEST_F(SpittingFishTest, AFishLeapsInRhythmSpitsAtAHeroInSightOverALowWallAndIgnoresHits) {
    Wall(Vector3(0, 0, 3), Vector3(4, 1, 0.5f));
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 7));
    auto& fish = Spawn<SpittingFishCharacter>("prefabs/SpittingFish", Vector3(0, 0, 0));
    StepFrames(2);
    EXPECT_FLOAT_EQ(fish.AgentHeight(), 5);
    EXPECT_TRUE(In<StayState>(fish));
    StepFrames(5);
    EXPECT_TRUE(fish.IsPlayerVisible()) << "seen over the low wall";
    fish.TakeDamage(Hit(1), std::nullopt, 0);
    const Leaps leaps = Watch(fish, 7.6f);  // 1.5 s under water and 1 s in the air, three times
    EXPECT_EQ(leaps.total, 3);
    EXPECT_GE(leaps.spitting, 1);
    EXPECT_LT(hero.hitPoints.currentValue(), 100);
    fish.TakeDamage(Hit(500), std::nullopt, 0);
    EXPECT_TRUE(fish.IsDead());
}

TEST_F(SpittingFishTest, OutOfRangeItLeapsWithoutSpitting) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 15));
    auto& fish = Spawn<SpittingFishCharacter>("prefabs/SpittingFish", Vector3(0, 0, 0));
    const Leaps leaps = Watch(fish, 5.2f);
    EXPECT_EQ(leaps.total, 2);
    EXPECT_EQ(leaps.spitting, 0);
}

}  // namespace
}  // namespace gloam::testing
