/*
 * Builds each situation by hand and checks the crabs' state machines from outside. A test lays out
 * walls, bakes the nav mesh, adds the hero, spawns crabs from their prefabs, and then provokes a
 * transition by moving the hero, dealing damage or switching the level. A transition shows up only
 * after a stepped frame, whereas combat flags, shield amounts and pausing can be read straight
 * after the call that changes them. The times and damage numbers expected here depend on the
 * prefabs, so a change to that content can break a test without any code changing.
 */
#include <gtest/gtest.h>

#include "game/combat/Shield.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/levels/LevelController.h"
#include "game/levels/PlayerCharacterDeathCondition.h"
#include "game/enemies/ArmoredCrabCharacter.h"
#include "game/enemies/ArmoredCrabStaticCharacter.h"
#include "game/enemies/CrabCharacter.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/ReturnToSpawnState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/StunState.h"
#include "game/enemies/TakeDamageState.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace gloam::testing {
namespace {

// Matches by dynamic_cast, so a state class derived from T counts as T as well. A machine with no
// current state gives false, since casting a null pointer yields null.
template <class T>
bool In(const EnemyCharacter& enemy) {
    return dynamic_cast<T*>(enemy.StateMachine.GetCurrentState()) != nullptr;
}

// A melee hit with no source object. With reaction set to false the hit still costs hit points and
// still draws the crab into combat, but asks for no flinch.
std::shared_ptr<Damage> Hit(float amount, bool reaction = true) {
    return std::make_shared<Damage>(amount, false, AttackType::Melee, engine::Ref<engine::GameObject>{}, 0.0f, nullptr, reaction);
}

class CrabScenarioTest : public EnemyFixture {};

// The crab idles behind a wall out of the hero's sight; the hero steps into view, the crab chases around
// the wall and pinches at its clip's hit frame for its 8 points.
TEST_F(CrabScenarioTest, ACrabSeesTheHeroChasesAroundAWallAndHitsAtItsHitFrame) {
    // The wall is 8 wide and centred, so it ends at x = -4 and x = 4. The straight line from the
    // crab at z = -3 to the hero at z = 4 runs through its middle, which blocks both the view and
    // the direct path.
    Wall(Vector3(0, 0, 0), Vector3(8, 2, 1));
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 4));
    auto& crab = Spawn<CrabCharacter>("prefabs/Crab", Vector3(0, 0, -3));
    StepFrames(2);
    EXPECT_TRUE(In<IdleState>(crab));
    EXPECT_FALSE(crab.IsPlayerVisible()) << "the wall is in the way";
    StepSeconds(1);
    EXPECT_TRUE(In<IdleState>(crab));

    // The hero walks instead of being warped, and its goal at x = 10 lies well past the wall's end
    // at x = 4, so it comes into view on the way and the crab has to round that end to reach it.
    hero.agent->SetDestination(Vector3(10, 0, 3));
    float firstHitAt = -1;
    for (int frame = 0; frame < 60 * 8 && firstHitAt < 0; ++frame) {
        StepFrames(1);
        // The loop ends on the first frame that shows damage, so the value checked afterwards is
        // that of a single pinch: 100 - 8 = 92.
        if (hero.hitPoints.currentValue() < 100) firstHitAt = engine::Time::time();
    }
    ASSERT_GT(firstHitAt, 0) << "the crab never reached the hero";
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 92);
    // Measured at the moment of the hit, while both are still moving, hence the slack of 0.1 on
    // the reach.
    EXPECT_LE(Planar(crab.transform().position(), hero.transform().position()), crab.AttackRange() + 0.1f);
    EXPECT_GT(crab.transform().position().x, 3.0f) << "it went round the wall's end";
}

TEST_F(CrabScenarioTest, ACrabKeepsSwingingWhileTheHeroStaysInReachAndFlinchesWhenHit) {
    BuildNavMesh();
    // 1.5 away is already within reach, so the first state seen is the swing and not the chase.
    TestHero& hero = MakeHero(Vector3(0, 0, 1.5f));
    auto& crab = Spawn<CrabCharacter>("prefabs/Crab", Vector3(0, 0, 0));
    StepFrames(2);
    EXPECT_TRUE(In<MeleeAttackState>(crab));
    StepSeconds(2.0f);
    // Hits at 0.45, 0.9 and 1.35 s make three within the 2 s, leaving at most 76. A fourth at 1.8
    // s would also fit, so the bound tolerates a late start.
    EXPECT_LE(hero.hitPoints.currentValue(), 100 - 3 * 8) << "a new swing starts at each hit frame (0.45 s)";

    // Out of reach, a hit sends it to the flinch (the attack check does not hold), then it chases again.
    hero.agent->Warp(Vector3(8, 0, 0));
    // Gives the crab time to drop out of the swing it was in, so that the hit finds it in a state
    // that can flinch.
    StepFrames(30);
    crab.TakeDamage(Hit(1), std::nullopt, 0);
    StepFrames(1);
    EXPECT_TRUE(In<TakeDamageState>(crab));
    // Long enough for the flinch to run out. The hero is then still out of reach but in sight,
    // which makes the chase the next state.
    StepSeconds(0.35f);
    EXPECT_TRUE(In<MoveTowardsState>(crab));
}

TEST_F(CrabScenarioTest, ACrabThatLosesTheHeroWalksHomeAndIdles) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 8));
    auto& crab = Spawn<CrabCharacter>("prefabs/Crab", Vector3(0, 0, 0));
    // The walk home needs the crab to be out of combat, so the duration is cut to 1 s to keep the
    // test short.
    crab.inCombatDuration = 1.0f;
    StepFrames(2);
    EXPECT_TRUE(In<MoveTowardsState>(crab));
    StepSeconds(1.0f);
    // The crab has walked towards positive z for a second, so it is now more than 19 from the
    // hero. The point still lies on the floor, whose edge is at z = -20.
    hero.agent->Warp(Vector3(0, 0, -19));  // far beyond its sight of 12
    // Has to cover both the rest of the current leg and the 1 s combat time, yet end before the
    // crab is home again.
    StepSeconds(2.5f);
    EXPECT_TRUE(In<ReturnToSpawnState>(crab)) << "the leg ended without sight of the hero, and out of combat";
    StepSeconds(6.0f);
    EXPECT_TRUE(In<IdleState>(crab));
    EXPECT_LT(Planar(crab.transform().position(), crab.SpawnPoint), 1.5f);
}

TEST_F(CrabScenarioTest, AggroSpreadsFromAHitCrabToItsNeighbours) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 19));  // out of every crab's sight
    // The first three crabs stand 2 apart in a row, while the fourth is 16 from the nearest of
    // them. The hero is at least 29 away, so combat can only come from the hit and its spread.
    auto& hit = Spawn<CrabCharacter>("prefabs/Crab", Vector3(-10, 0, -10));
    auto& near = Spawn<CrabCharacter>("prefabs/Crab", Vector3(-8, 0, -10));
    auto& nearOfNear = Spawn<CrabCharacter>("prefabs/Crab", Vector3(-6, 0, -10));
    auto& far = Spawn<CrabCharacter>("prefabs/Crab", Vector3(10, 0, -10));
    StepFrames(2);
    // The hit asks for no reaction. The four combat checks follow without a frame step, because
    // the spreading is complete when TakeDamage returns.
    hit.TakeDamage(Hit(1, false), std::nullopt, 0);
    EXPECT_TRUE(hit.InCombat());
    EXPECT_TRUE(near.InCombat());
    EXPECT_TRUE(nearOfNear.InCombat()) << "the spreading goes on from each newly engaged crab";
    EXPECT_FALSE(far.InCombat());
    // The flags are set, but the machines change state only when they tick.
    StepFrames(1);
    EXPECT_TRUE(In<MoveTowardsState>(near));
    EXPECT_TRUE(In<IdleState>(far));
}

TEST_F(CrabScenarioTest, ACrabStandsStillWhileTheLevelIsInactive) {
    BuildNavMesh();
    auto& level = Create("Level").AddComponent<LevelController>();
    level.failureConditions = {&Create("HeroDeath").AddComponent<PlayerCharacterDeathCondition>()};
    // Timeline of the test: at 1.5 s the delay of 2 s is still running, at 2.5 s the level is
    // active, and by 3.5 s the crab has hit. The hero stands in reach from the start, so only the
    // pause can explain its full hit points.
    level.gameplayStartDelay = 2.0f;
    TestHero& hero = MakeHero(Vector3(0, 0, 1.5f));
    auto& crab = Spawn<CrabCharacter>("prefabs/Crab", Vector3(0, 0, 0));
    StepSeconds(1.5f);
    EXPECT_TRUE(crab.StateMachine.IsPaused) << "the level holds through its start delay";
    EXPECT_TRUE(In<IdleState>(crab));
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 100);
    StepSeconds(1.0f);
    EXPECT_TRUE(level.IsLevelActive());
    EXPECT_FALSE(crab.StateMachine.IsPaused);
    StepSeconds(1.0f);
    EXPECT_LT(hero.hitPoints.currentValue(), 100);
    // Read back without stepping a frame: deactivating the level pauses the machine within this
    // call.
    level.SetIsLevelActive(false);
    EXPECT_TRUE(crab.StateMachine.IsPaused);
}

TEST_F(CrabScenarioTest, ArmouredCrabsAreStunnedWhenTheirGaugeEmptiesAndThenRefilled) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 1.5f));
    auto& crab = Spawn<ArmoredCrabCharacter>("prefabs/ArmoredCrab", Vector3(0, 0, 0));
    StepFrames(2);
    Shield& shield = *crab.GetComponent<Shield>();
    EXPECT_FLOAT_EQ(shield.ShieldAmount(), 20);
    // 25 against a gauge of 20 leaves 0 and not -5; the amount stops at the bottom.
    crab.TakeDamage(Hit(25), std::nullopt, 0);
    EXPECT_FLOAT_EQ(shield.ShieldAmount(), 0);
    StepFrames(1);
    EXPECT_TRUE(In<StunWithShieldBreakState>(crab)) << "an empty gauge stuns from any state";
    // Asks for a flinch while the hero is also within swinging reach, so both ways out of the stun
    // are tempted at once.
    crab.TakeDamage(Hit(1), std::nullopt, 0);
    StepFrames(1);
    EXPECT_TRUE(In<StunWithShieldBreakState>(crab)) << "neither a swing nor a flinch interrupts the stun";
    StepSeconds(2.0f);
    EXPECT_FALSE(In<StunWithShieldBreakState>(crab));
    EXPECT_FLOAT_EQ(shield.ShieldAmount(), 20) << "refilled on leaving the stun";
}

TEST_F(CrabScenarioTest, AnArmouredCrabFlinchesThenWaitsForItsShieldAndTheHero) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 1.5f));
    auto& crab = Spawn<ArmoredCrabCharacter>("prefabs/ArmoredCrab", Vector3(0, 0, 0));
    StepFrames(2);
    // Asserted rather than expected, since the timing below counts from a swing that has really
    // begun.
    ASSERT_TRUE(In<MeleeAttackState>(crab));
    StepSeconds(0.5f);  // past the hit frame
    crab.TakeDamage(Hit(2), std::nullopt, 0);
    StepFrames(1);
    EXPECT_TRUE(In<TakeDamageState>(crab));
    // About 0.2 s into the flinch, with the hero in reach the whole time. Another 0.15 s takes it
    // to about 0.35 s, when the flinch is over.
    StepSeconds(0.2f);
    EXPECT_TRUE(In<TakeDamageState>(crab)) << "no swing out of the flinch";
    StepSeconds(0.15f);
    // Two states are accepted because the wait may already have given way to a swing when this is
    // read.
    EXPECT_TRUE(In<StayState>(crab) || In<MeleeAttackState>(crab)) << "the shield wait, from which a swing may come";
    StepSeconds(1.5f);
    EXPECT_TRUE(In<MeleeAttackState>(crab) || In<IdleState>(crab));
}

TEST_F(CrabScenarioTest, AStaticCrabNeverWalksAndOnlySwingsWithinReach) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 2.5f));
    auto& crab = Spawn<ArmoredCrabStaticCharacter>("prefabs/ArmoredCrabStatic", Vector3(0, 0, 0));
    // Three seconds is ample for a crab that could walk to close the missing half unit, so an
    // unharmed hero and an unmoved crab show that it stays put.
    StepSeconds(3);
    EXPECT_TRUE(In<IdleState>(crab));
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 100) << "2.5 away is out of its reach of 2";
    EXPECT_LT(Planar(crab.transform().position(), Vector3::zero()), 0.01f);
    hero.agent->Warp(Vector3(0, 0, 1.5f));
    StepSeconds(1);
    EXPECT_LT(hero.hitPoints.currentValue(), 100);
    EXPECT_LT(Planar(crab.transform().position(), Vector3::zero()), 0.01f);
}

TEST_F(CrabScenarioTest, ACrabWithoutItsMeleeAttackFailsItsSetUpAndStandsHarmless) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 1.5f));
    engine::GameObject& copy = engine::Instantiate(Template("prefabs/Crab"), Vector3::zero(), engine::Quaternion::identity());
    // The order matters. The copy is switched off before a frame runs, loses its attack, and is
    // switched on again only a frame later, so the set-up that looks for the component finds it
    // gone.
    copy.SetActive(false);
    engine::Object::Destroy(*copy.GetComponent<EnemyMeleeAttack>());
    StepFrames(1);
    copy.SetActive(true);
    auto& crab = *copy.GetComponent<CrabCharacter>();
    StepSeconds(1);
    std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    // Asserted, because the lines below index the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Crab"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Character (0) is missing EnemyMeleeAttack component but uses it in state machine."),
              std::string::npos)
        << errors[0];
    // The error was expected; left in the log, it would be reported as a failure by TearDown.
    log.Clear();
    EXPECT_TRUE(crab.MachineBroken());
    EXPECT_EQ(crab.StateMachine.GetCurrentState(), nullptr);
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 100);
}

}  // namespace
}  // namespace gloam::testing
