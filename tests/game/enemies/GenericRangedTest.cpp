/*
 * Checks a shooter whose machine depends on a tendency drawn at creation and whose next step is
 * often drawn as well. Chance is taken out by setting odds to 0 or 100, or allowed for by
 * accepting more than one state. The odds for the tendency must be on the template before
 * spawning, while those the running machine uses are set on the copy before the first frame.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "game/combat/Bullet.h"
#include "game/enemies/GenericRangedCharacter.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MoveForwardState.h"
#include "game/enemies/MoveLateralState.h"
#include "game/enemies/MoveToSeeState.h"
#include "game/enemies/RangedAttackState.h"
#include "game/enemies/ReturnToSpawnState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/TakeDamageState.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/enemies/RosterSupport.h"

namespace gloam::testing {
namespace {

class GenericRangedTest : public EnemyFixture {
protected:
    // The tendency is rolled at creation, so the odds are set on the template.
    GenericRangedCharacter& Shooter(Vector3 position, int aggressiveProbability) {
        // Written on each call, so two shooters in one test can have different odds and no value
        // is left over from an earlier one.
        Template("prefabs/RangedEnemy").GetComponent<GenericRangedCharacter>()->aggressiveProbability = aggressiveProbability;
        return Spawn<GenericRangedCharacter>("prefabs/RangedEnemy", position);
    }
};

TEST_F(GenericRangedTest, TheTendencyOddsChooseTheMachine) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 19));
    // At 100 and 0 the draw has only one outcome. The tendency is fixed on creation, so no frame
    // needs to be stepped.
    EXPECT_EQ(Shooter(Vector3(-4, 0, 0), 100).EnemyTendency, EnemyCharacter::Tendency::Aggressive);
    EXPECT_EQ(Shooter(Vector3(4, 0, 0), 0).EnemyTendency, EnemyCharacter::Tendency::Passive);
}

// An aggressive shooter in sight fires volleys of three bullets and steps forward between them by its draws,
// the bullets hit the hero, and it dies through the pipeline.
TEST_F(GenericRangedTest, AnAggressiveShooterFiresVolleysAtTheHeroAndStepsForward) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 8));
    TallBody(hero);
    auto& shooter = Shooter(Vector3(0, 0, 0), 100);
    StepFrames(2);
    // The first draw may pick either the volley or the step forward, so both are right here.
    EXPECT_TRUE(In<RangedAttackState>(shooter) || In<MoveForwardState>(shooter));
    bool volley = false;
    // Ends once two bullets have hit, with the hero at 88 or below, or after 480 frames.
    for (int frame = 0; frame < 60 * 8 && hero.hitPoints.currentValue() > 100 - 2 * 6; ++frame) {
        StepFrames(1);
        // Sampled on each frame, because a volley may be over by the time the loop ends.
        volley = volley || In<RangedAttackState>(shooter);
    }
    EXPECT_TRUE(volley);
    EXPECT_LE(hero.hitPoints.currentValue(), 100 - 2 * 6) << "bullets of 6 reached the hero";
    shooter.TakeDamage(Hit(500), std::nullopt, 0);
    EXPECT_TRUE(shooter.IsDead());
}

TEST_F(GenericRangedTest, AHitInterruptsEvenAVolleyAndTheFlinchLastsWhileKnockedBack) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 8));
    auto& shooter = Shooter(Vector3(0, 0, 0), 100);
    // Makes the draw between shooting and stepping forward choose the shot, so the assertion below
    // does not depend on luck.
    shooter.attackVsMoveForwardProbability = 100;
    StepFrames(2);
    ASSERT_TRUE(In<RangedAttackState>(shooter));
    // Raised by hand before the hit. The flinch lasts as long as this flag is up, so the test
    // decides when it ends.
    shooter.PushbackActive = true;
    shooter.TakeDamage(Hit(1), std::nullopt, 0);
    StepFrames(1);
    EXPECT_TRUE(In<TakeDamageState>(shooter));
    StepSeconds(1);
    EXPECT_TRUE(In<TakeDamageState>(shooter)) << "no timer ends it";
    shooter.PushbackActive = false;
    // The flag is only noticed when the machine ticks, hence the frames before the check.
    StepFrames(2);
    EXPECT_FALSE(In<TakeDamageState>(shooter));
}

TEST_F(GenericRangedTest, APassiveShooterThatLosesTheHeroNearHomeIdlesInsteadOfWalkingBack) {
    BuildNavMesh();
    // Out of sight at 19, so the fight has to be started by hand below and cannot be renewed by
    // seeing the hero.
    TestHero& hero = MakeHero(Vector3(0, 0, 19));
    auto& shooter = Shooter(Vector3(0, 0, 0), 0);
    shooter.moveToSeeVsStayProbability = 0;  // every wait draw stands
    shooter.inCombatDuration = 1.5f;
    StepFrames(2);
    shooter.SetInCombat(true);
    StepFrames(1);
    EXPECT_TRUE(In<StayState>(shooter));
    // Covers the combat time of 1.5 s and the end of the current wait. The shooter has only stood
    // since the fight began, so it is still at its spawn point and idles directly.
    StepSeconds(2.2f);
    EXPECT_TRUE(In<IdleState>(shooter)) << "out of sight, and less than 2 from its spawn point";
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 100);
}

}  // namespace
}  // namespace gloam::testing
