/*
 * Drives single combat states by hand and checks when they count as finished and what they do to
 * the hero or the enemy's flags. Each test builds a small machine in the setup callback, forces
 * states with SetState, and plays the part of the animation clip by calling the event dispatcher.
 * Attack components are added after the enemy is made, and frames are stepped before the first
 * event so that states and attacks are ready to receive it.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimatorControllerLoader.h"
#include "game/combat/Shield.h"
#include "game/enemies/CheckForAllyState.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/RangedAttackState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/StunState.h"
#include "game/enemies/TakeDamageState.h"
#include "tests/game/enemies/TestEnemy.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

// Counts the attacks performed.
class CountingRangedAttack final : public EnemyRangedAttack {
public:
    using Attack::PerformAttack;
    // Counting replaces the real shot, so the volley needs no projectile. The using-declaration
    // keeps the other PerformAttack overloads visible, which this override would otherwise hide.
    void PerformAttack() override { ++shots; }
    int shots = 0;
};

class CombatStatesTest : public EnemyFixture {
protected:
    CombatStatesTest() {
        BuildNavMesh();
        // 1.5 straight ahead is inside the melee test's range of 2, so a swing from the origin
        // hits without anyone moving.
        hero = &MakeHero(Vector3(0, 0, 1.5f));
    }
    TestHero* hero = nullptr;
};

TEST_F(CombatStatesTest, AMeleeSwingLeftBeforeItsHitFrameStillHitsWhenTheClipCallsIt) {
    MeleeAttackState* melee = nullptr;
    IdleState* idle = nullptr;
    TestEnemy& enemy = MakeTestEnemy(Vector3::zero(), [&](TestEnemy& e) {
        idle = &e.StateMachine.Make<IdleState>(e, false);
        melee = &e.StateMachine.Make<MeleeAttackState>(e, e.animationEventDispatcher.Get());
        e.StateMachine.SetState(*idle);
    });
    auto& attack = enemy.gameObject().AddComponent<EnemyMeleeAttack>();
    attack.enemyDamage = SimpleAttackDamageStat("Pinch", 5, 5);
    attack.meleeRange = 2;
    attack.meleeWidth = 1.5f;
    attack.meleeMask = 1 << kHeroLayer;
    StepFrames(2);
    EXPECT_TRUE(melee->AttackFinished()) << "finished before the first entry";
    enemy.StateMachine.SetState(*melee);
    EXPECT_FALSE(melee->AttackFinished());
    enemy.StateMachine.SetState(*idle);
    EXPECT_TRUE(melee->AttackFinished()) << "and after every exit";
    // The machine is already back in idle here, so the hit depends on the clip's event and not on
    // the melee state being current. 100 - 5 leaves 95.
    enemy.animationEventDispatcher->OnMeleeAttack();
    EXPECT_FLOAT_EQ(hero->hitPoints.currentValue(), 95);

    // Outside the box: beyond the range in front, or more than half the width to the side.
    for (Vector3 out : {Vector3(0, 0, 2.6f), Vector3(1.4f, 0, 1.0f)}) {
        // The first spot is 0.6 past the range of 2; the second is within range but 0.65 past the
        // half width of 0.75. The health must stay at the 95 left by the first hit.
        hero->agent->Warp(out);
        enemy.animationEventDispatcher->OnMeleeAttack();
        EXPECT_FLOAT_EQ(hero->hitPoints.currentValue(), 95) << out.x << "," << out.z;
    }
    // This is the spot where the first swing landed, so only the evasion chance of 1 can explain a
    // miss.
    hero->agent->Warp(Vector3(0, 0, 1.5f));
    hero->evasionChance = ConstantCharacterStat("Evasion", 1.0f);
    enemy.animationEventDispatcher->OnMeleeAttack();
    EXPECT_FLOAT_EQ(hero->hitPoints.currentValue(), 95) << "an evading hero takes nothing";
}

TEST_F(CombatStatesTest, AVolleyOfThreeShotsIsFinishedAfterTheThird) {
    RangedAttackState* ranged = nullptr;
    TestEnemy& enemy = MakeTestEnemy(Vector3::zero(), [&](TestEnemy& e) {
        ranged = &e.StateMachine.Make<RangedAttackState>(e, e.animationEventDispatcher.Get());
        e.StateMachine.SetState(*ranged);
    });
    auto& attack = enemy.gameObject().AddComponent<CountingRangedAttack>();
    StepFrames(2);
    // A nonzero argument announces more shots in the volley and 0 marks the last, so the calls 1,
    // 1, 0 make three shots and only the third finishes the attack.
    for (int more : {1, 1}) {
        enemy.animationEventDispatcher->OnRangedAttack(more);
        EXPECT_FALSE(ranged->AttackFinished());
    }
    enemy.animationEventDispatcher->OnRangedAttack(0);
    EXPECT_TRUE(ranged->AttackFinished());
    EXPECT_EQ(attack.shots, 3);
    enemy.StateMachine.SetState(enemy.StateMachine.Make<IdleState>(enemy, false));
    // Unlike the melee swing, a shot event that arrives after the state was left does nothing, so
    // the count stays at 3.
    enemy.animationEventDispatcher->OnRangedAttack(0);
    EXPECT_EQ(attack.shots, 3) << "not listening once left";
}

TEST_F(CombatStatesTest, StaysFlinchesAndStunsCountTheirTime) {
    StayState* stay = nullptr;
    StayState* instantStay = nullptr;
    TakeDamageState* hurt = nullptr;
    StunState* stun = nullptr;
    StunWithShieldBreakState* shieldless = nullptr;
    TestEnemy& enemy = MakeTestEnemy(Vector3::zero(), [&](TestEnemy& e) {
        stay = &e.StateMachine.Make<StayState>(e, 0.5f);
        instantStay = &e.StateMachine.Make<StayState>(e, 0.0f);
        hurt = &e.StateMachine.Make<TakeDamageState>(e, 0.3f, true);
        stun = &e.StateMachine.Make<StunState>(e, e.animationEventDispatcher.Get(), 1.0f);
        shieldless = &e.StateMachine.Make<StunWithShieldBreakState>(e, e.animationEventDispatcher.Get());
        e.StateMachine.SetState(*instantStay);
    });
    StepFrames(2);
    EXPECT_TRUE(instantStay->StayComplete()) << "threshold 0 and no condition";
    enemy.StateMachine.SetState(*stay);
    // 0.4 seconds is short of the 0.5 threshold, and the further 0.15 brings the total to 0.55,
    // just past it.
    StepSeconds(0.4f);
    EXPECT_FALSE(stay->StayComplete());
    StepSeconds(0.15f);
    EXPECT_TRUE(stay->StayComplete());

    // The flag is raised by hand, without dealing damage, so the test sees only how the states
    // consume it.
    enemy.DamageTaken = true;
    enemy.StateMachine.SetState(*hurt);
    EXPECT_FALSE(enemy.DamageTaken) << "the flinch consumes the flag";
    StepSeconds(0.3f);
    EXPECT_TRUE(hurt->DamageProcessed());

    enemy.StateMachine.SetState(*stun);
    StepSeconds(0.5f);
    // The hit comes halfway through the 1 second stun. The stun must still end after the second
    // half, so the hit is consumed without restarting the clock; a restart would leave about half
    // a second to go.
    enemy.DamageTaken = true;
    StepFrames(1);
    EXPECT_FALSE(enemy.DamageTaken) << "a hit inside the stun replays the reaction";
    EXPECT_FALSE(stun->StunEnd());
    StepSeconds(0.5f);
    EXPECT_TRUE(stun->StunEnd());
    // The duration is read without entering the state, on an enemy that was given no shield.
    EXPECT_FLOAT_EQ(shieldless->StunDuration, 0.0f) << "no gauge, no stun time";
}

TEST_F(CombatStatesTest, AnAllyCheckWithNobodyElseCompletesEmptyAndStillReports) {
    // The recorder has to exist before the frames run, or the report would be missed.
    EventRecorder events;
    CheckForAllyState* check = nullptr;
    MakeTestEnemy(Vector3::zero(), [&](TestEnemy& e) {
        // The filter accepts anyone, so an empty result means that the enemy doesn't count itself
        // as an ally.
        check = &e.StateMachine.Make<CheckForAllyState>(e, [](EnemyCharacter&) { return true; });
        e.StateMachine.SetState(*check);
    });
    StepFrames(2);
    EXPECT_TRUE(check->CheckComplete());
    EXPECT_TRUE(check->CheckResults().empty());
    // Two frames have passed, so a count of 1 also shows that the finished check doesn't report
    // again each frame.
    EXPECT_EQ(events.Count(EventManager::AllyCheckComplete), 1);
}

}  // namespace
}  // namespace gloam::testing
