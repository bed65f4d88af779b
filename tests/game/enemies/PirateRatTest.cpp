/*
 * Follows a pirate rat built from its prefab through engaging, flinching, being stunned and going
 * home. Its moves are drawn by chance, so a test either accepts any state the draw may give or
 * sets the rat's probabilities to 0 or 100 before the first frame to force one. Damage goes in
 * through TakeDamage, and the state it causes is read a frame or more later, once the machine has
 * had a chance to act on it. Waits are loops with a time limit that end when the expected event
 * shows.
 */
#include <gtest/gtest.h>


#include "engine/core/Time.h"
#include "game/combat/Shield.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/MoveForwardState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/PirateRatCharacter.h"
#include "game/enemies/ReturnToSpawnState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/StunState.h"
#include "game/enemies/TakeDamageState.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/enemies/RosterSupport.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

class PirateRatTest : public EnemyFixture {
protected:
    PirateRatCharacter& Rat(Vector3 position) { return Spawn<PirateRatCharacter>("prefabs/PirateRat", position); }
};

// Seeded: from idle with the hero in sight the rat draws its moves, closes in, slashes for 10 at its clip's hit
// frame, and dies through the damage pipeline.
TEST_F(PirateRatTest, APirateRatSeesTheHeroClosesInByItsDrawnMovesSlashesAndDies) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 9));
    auto& rat = Rat(Vector3(0, 0, 0));
    StepFrames(2);
    EXPECT_FALSE(In<IdleState>(rat)) << "the engage choice fired on sight";
    EXPECT_TRUE(In<MoveForwardState>(rat) || In<StayState>(rat) || In<MoveTowardsState>(rat));
    // Ends with the frame of the first blow, so a second slash cannot blur the damage or the
    // distance measured below.
    for (int frame = 0; frame < 60 * 20 && hero.hitPoints.currentValue() == 100; ++frame) StepFrames(1);
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 90) << "one slash";
    EXPECT_LE(Planar(rat.transform().position(), hero.transform().position()), rat.AttackRange() + 0.2f);

    // Created before the blow so that it hears the death; the count of 1 also rules out a death
    // announced twice.
    EventRecorder events;
    rat.TakeDamage(Hit(200), std::nullopt, 0);
    EXPECT_TRUE(rat.IsDead());
    EXPECT_EQ(events.Count(EventManager::CharacterDeath), 1);
    // Taken while the object still exists. It turns false once the object is destroyed, whereas
    // the plain reference to the rat may not be used after that.
    engine::Ref<engine::GameObject> body(&rat.gameObject());
    StepSeconds(3);
    EXPECT_FALSE(body) << "gone after its death fade";
}

TEST_F(PirateRatTest, ItFlinchesOnlyOutOfAForwardStepAndThenStands) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 11));
    auto& rat = Rat(Vector3(0, 0, 0));
    // No chance of stepping forward and a full chance of standing leave one outcome for the draw,
    // whatever the random sequence.
    rat.moveForwardVsStayVsMoveTowardsProbability = 0;
    rat.stayVsMoveForwardVsMoveTowardsProbability = 100;
    StepFrames(2);
    ASSERT_TRUE(In<StayState>(rat)) << "every engage draw stands";
    rat.TakeDamage(Hit(1), std::nullopt, 0);
    StepFrames(5);
    EXPECT_TRUE(In<StayState>(rat)) << "no flinch while standing";
    EXPECT_TRUE(rat.DamageTaken) << "the request waits";

    // A second rat, forced the other way, so the same hit of 1 meets a forward step instead of a
    // stand.
    auto& stepper = Rat(Vector3(3, 0, 0));
    stepper.moveForwardVsStayVsMoveTowardsProbability = 100;
    StepFrames(3);
    ASSERT_TRUE(In<MoveForwardState>(stepper));
    stepper.TakeDamage(Hit(1), std::nullopt, 0);
    StepFrames(1);
    EXPECT_TRUE(In<TakeDamageState>(stepper));
    StepSeconds(0.55f);
    EXPECT_TRUE(In<StayState>(stepper)) << "after the 0.5 s flinch it stands";
}

TEST_F(PirateRatTest, AnEmptyGaugeStunsItOutOfASwingAndItStandsAfterwards) {
    BuildNavMesh();
    // At 1.5 away the hero is already in reach, so the rat swings without having to close in.
    TestHero& hero = MakeHero(Vector3(0, 0, 1.5f));
    auto& rat = Rat(Vector3(0, 0, 0));
    StepFrames(2);
    ASSERT_TRUE(In<MeleeAttackState>(rat));
    Shield& shield = *rat.GetComponent<Shield>();
    // The hit asks for no reaction, so no flinch competes with the stun and the emptied gauge
    // alone explains the change of state.
    rat.TakeDamage(Hit(30, false), std::nullopt, 0);
    EXPECT_FLOAT_EQ(shield.ShieldAmount(), 0);
    StepFrames(1);
    EXPECT_TRUE(In<StunWithShieldBreakState>(rat));
    const float before = hero.hitPoints.currentValue();
    StepSeconds(1.5f);
    EXPECT_TRUE(In<StunWithShieldBreakState>(rat));
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), before) << "a stunned rat does not swing";
    // Brings the total to 2.1 seconds after the first stunned frame, so the stun must end
    // somewhere between 1.5 and 2.1 seconds.
    StepSeconds(0.6f);
    EXPECT_TRUE(In<StayState>(rat) || In<MeleeAttackState>(rat)) << "it stands, and the hero in reach is slashed";
}

TEST_F(PirateRatTest, ARatThatLosesTheHeroSearchesThenWalksHomeAndIdles) {
    // The wall has to stand before the mesh is built, or the mesh would run through it and leave
    // the rat a path to the hero.
    Wall(Vector3(0, 0, -15), Vector3(40, 2, 1));  // cuts the arena in two
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 8));
    auto& rat = Rat(Vector3(0, 0, 0));
    // A short combat time lets the rat give up soon after it loses sight of the hero.
    rat.inCombatDuration = 0.5f;
    rat.moveForwardVsStayProbability = 0;  // every search draw stands
    StepFrames(2);
    StepSeconds(0.5f);
    hero.agent->Warp(Vector3(0, 0, -18));  // out of sight and out of reach
    bool walkedHome = false;
    for (int frame = 0; frame < 60 * 20 && !(walkedHome && In<IdleState>(rat)); ++frame) {
        StepFrames(1);
        // Remembered across frames because walking home is over by the time the rat idles; idling
        // alone would not prove that it had walked.
        walkedHome = walkedHome || In<ReturnToSpawnState>(rat);
    }
    EXPECT_TRUE(walkedHome);
    EXPECT_TRUE(In<IdleState>(rat));
    EXPECT_LT(Planar(rat.transform().position(), rat.SpawnPoint), 2.5f);
}

}  // namespace
}  // namespace gloam::testing
