/*
 * Drives a granny rat built from its prefab through healing, approaching and fighting in a small
 * simulated arena. Each test builds the nav mesh first and spawns the granny last, then steps a
 * few frames so that its own state machine reaches the state under test. Allies are training
 * dummies recast as rats, and their distance, health and category steer the granny's choice. The
 * tests then wait for hit points to change, or take the target away and look at what the granny
 * does next.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/enemies/CheckForAllyState.h"
#include "game/enemies/GrannyRatCharacter.h"
#include "game/enemies/MoveIntoSupportRangeState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/PirateRatCharacter.h"
#include "game/enemies/RangedHealState.h"
#include "game/enemies/TrainingDummyCharacter.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/enemies/RosterSupport.h"

namespace gloam::testing {
namespace {

class GrannyRatTest : public EnemyFixture {
protected:
    GrannyRatCharacter& Granny(Vector3 position) { return Spawn<GrannyRatCharacter>("prefabs/GrannyRat", position); }
    // A rat ally that only stands: a dummy of the rats' category.
    TrainingDummyCharacter& Ally(Vector3 position, float hitPointsLeft) {
        auto& ally = Spawn<TrainingDummyCharacter>("prefabs/TrainingDummy", position);
        ally.characterCategory = EnemyCategory::Rat;
        // Far longer than a test runs, so the ally does not drop out of combat while the granny is
        // choosing or healing.
        ally.inCombatDuration = 100;
        ally.SetInCombat(true);
        ally.hitPoints.SetCurrentValue(hitPointsLeft);
        return ally;
    }
};

// The granny sees the hero, finds its wounded ally in combat, throws a heal that lands on it, and dies through
// the pipeline; the nearer of two wounded allies is chosen, one of another category is ignored.
TEST_F(GrannyRatTest, AGrannyHealsTheNearerWoundedAllyOfItsKindInCombat) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 10));
    auto& near = Ally(Vector3(3, 0, 0), 80);
    auto& far = Ally(Vector3(-5, 0, 0), 50);
    auto& crab = Ally(Vector3(0, 0, 2), 40);
    crab.characterCategory = EnemyCategory::Crab;
    auto& granny = Granny(Vector3(0, 0, 0));
    StepFrames(3);
    // The far ally is weaker (50 against 80) but 5 away instead of 3, so distance decides and not
    // health. The crab is nearest and weakest of all, so only its category can rule it out.
    EXPECT_EQ(granny.GetSupportTarget(), &near);
    ASSERT_TRUE(In<RangedHealState>(granny));
    // Stops at the first change, so the checks below see the state right after one heal; the
    // three-second limit turns a heal that never lands into a failure.
    for (int frame = 0; frame < 60 * 3 && near.hitPoints.currentValue() == 80; ++frame) StepFrames(1);
    EXPECT_GT(near.hitPoints.currentValue(), 80) << "the heal landed";
    EXPECT_FLOAT_EQ(far.hitPoints.currentValue(), 50);
    EXPECT_FLOAT_EQ(crab.hitPoints.currentValue(), 40);
    granny.TakeDamage(Hit(500), std::nullopt, 0);
    EXPECT_TRUE(granny.IsDead());
}

TEST_F(GrannyRatTest, AGrannyWhoseHealTargetIsDestroyedGoesOnInsteadOfWaiting) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 10));
    auto& ally = Ally(Vector3(4, 0, 0), 60);
    auto& granny = Granny(Vector3(0, 0, 0));
    StepFrames(3);
    ASSERT_TRUE(In<RangedHealState>(granny));
    // The object goes at once, without any damage, unlike the ally killed by a hit in the next
    // test.
    engine::Object::Destroy(ally.gameObject());
    StepFrames(3);
    EXPECT_FALSE(In<RangedHealState>(granny)) << "it checked again";
    StepSeconds(2);
    EXPECT_TRUE(In<MoveTowardsState>(granny) || In<CheckForAllyState>(granny)) << "alone, it chases in legs";
}

TEST_F(GrannyRatTest, AGrannyWhoseHealTargetDiesGoesOn) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 10));
    auto& ally = Ally(Vector3(4, 0, 0), 60);
    auto& granny = Granny(Vector3(0, 0, 0));
    StepFrames(3);
    ASSERT_TRUE(In<RangedHealState>(granny));
    ally.TakeDamage(Hit(500), std::nullopt, 0);
    StepFrames(2);
    EXPECT_FALSE(In<RangedHealState>(granny));
}

TEST_F(GrannyRatTest, WithOnlyAnUnhurtAllyItWalksIntoHealRangeThenChecksAgain) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 12));
    // With its full 100 the ally needs no heal, so approaching it is what remains.
    Ally(Vector3(14, 0, 0), 100);
    auto& granny = Granny(Vector3(0, 0, 0));
    StepFrames(3);
    EXPECT_TRUE(In<MoveIntoSupportRangeState>(granny));
    StepSeconds(5);
    // It began 14 away, so it has covered at least half the distance.
    EXPECT_LE(Planar(granny.transform().position(), Vector3(14, 0, 0)), 7.0f);
}

TEST_F(GrannyRatTest, ALoneGrannyChasesInLegsAndSwingsAtAHeroInReach) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 8));
    auto& granny = Granny(Vector3(0, 0, 0));
    StepFrames(3);
    EXPECT_TRUE(In<MoveTowardsState>(granny));
    // Ends on the first loss of health, so 94 means a single swing of 6.
    for (int frame = 0; frame < 60 * 8 && hero.hitPoints.currentValue() == 100; ++frame) StepFrames(1);
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 94);
}

}  // namespace
}  // namespace gloam::testing
