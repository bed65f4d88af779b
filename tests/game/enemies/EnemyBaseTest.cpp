/*
 * Checks behaviour that belongs to the enemy base class: sight, combat, pausing, animation locks,
 * damage flags and removal after death. Apart from the tendency test, which copies the crab
 * prefab, each test makes a bare enemy and fills its state machine through a callback, so that
 * only the states and transitions it needs exist. The nav mesh is baked in the constructor over
 * the empty floor, before a test adds anything to the scene.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/StayState.h"
#include "tests/game/enemies/TestEnemy.h"

namespace gloam::testing {
namespace {

class EnemyBaseTest : public EnemyFixture {
protected:
    EnemyBaseTest() { BuildNavMesh(); }
};

// Odds of 0 and 100 must be exact. At 50, the count of 200 draws has a standard deviation of about
// 7, so a tolerance of 25 is some 3.5 deviations wide and catches wrong odds without failing by
// chance.
TEST_F(EnemyBaseTest, TheTendencyFollowsTheAggressiveProbability) {
    MakeHero(Vector3(0, 0, 15));
    auto& templ = Template("prefabs/Crab");
    struct Case {
        int probability;
        int expectedAggressive;  // of 200
        int tolerance;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {100, 200, 0}, {50, 100, 25}}) {
        SCOPED_TRACE(c.probability);
        // Set on the template and not on the copy, because the draw has already happened when
        // Instantiate returns; the tendency is read below without a frame being stepped.
        templ.GetComponent<EnemyCharacter>()->aggressiveProbability = c.probability;
        int aggressive = 0;
        for (int i = 0; i < 200; ++i) {
            engine::GameObject& copy = engine::Instantiate(templ);
            if (copy.GetComponent<EnemyCharacter>()->EnemyTendency == EnemyCharacter::Tendency::Aggressive) ++aggressive;
            engine::Object::Destroy(copy);
        }
        // Gives the 200 destroyed copies a frame to go before the next case adds its own.
        StepFrames(1);
        EXPECT_NEAR(aggressive, c.expectedAggressive, c.tolerance);
    }
    // The template outlives the loop and passes its odds to later copies, so the value is put back
    // whichever case ran last.
    templ.GetComponent<EnemyCharacter>()->aggressiveProbability = 50;
}

TEST_F(EnemyBaseTest, SightNeedsRangeAndAClearLineToTheHerosCollider) {
    TestHero& hero = MakeHero(Vector3(0, 0, 6));
    TestEnemy& enemy = MakeTestEnemy(Vector3::zero(), [](TestEnemy& e) { e.StateMachine.SetState(e.StateMachine.Make<IdleState>(e, false)); });
    StepFrames(2);
    EXPECT_TRUE(enemy.IsPlayerVisible());
    EXPECT_NEAR(enemy.DistanceToPlayer(), 6, 1e-3f);
    EXPECT_TRUE(enemy.InCombat()) << "seeing the hero puts it in combat";

    // Spans x from -2 to 2 at z = 3, halfway along the line from the enemy to the hero at z = 6.
    engine::GameObject& wall = Wall(Vector3(0, 0, 3), Vector3(4, 2, 0.5f));
    StepFrames(1);
    EXPECT_FALSE(enemy.IsPlayerVisible()) << "a wall on the sight mask blocks the line";
    // The collider stays where it is and only its layer changes, so the mask alone accounts for
    // the different result.
    wall.SetLayer(12);
    StepFrames(1);
    EXPECT_TRUE(enemy.IsPlayerVisible()) << "a collider off the mask does not";

    hero.agent->Warp(Vector3(0, 0, 13));
    StepFrames(1);
    EXPECT_FALSE(enemy.IsPlayerVisible()) << "beyond the visibility range";
}

TEST_F(EnemyBaseTest, TheHerosDeathPausesEveryMachineAndTheReviveResumesThem) {
    TestHero& hero = MakeHero(Vector3(0, 0, 6));
    std::vector<TestEnemy*> enemies;
    // Two enemies, to show that the death and the revive reach more than one machine.
    for (float x : {-3.0f, 3.0f}) {
        enemies.push_back(&MakeTestEnemy(Vector3(x, 0, 0), [](TestEnemy& e) { e.StateMachine.SetState(e.StateMachine.Make<IdleState>(e, false)); }));
    }
    StepFrames(2);
    hero.TakeDamage(std::make_shared<Damage>(500.0f), std::nullopt, 0);
    StepFrames(1);
    for (TestEnemy* enemy : enemies) {
        EXPECT_TRUE(enemy->StateMachine.IsPaused);
        // The largest float stands for no hero to measure to, so a check of the form "closer than
        // some range" cannot pass.
        EXPECT_EQ(enemy->DistanceToPlayer(), std::numeric_limits<float>::max());
        EXPECT_FALSE(enemy->IsPlayerVisible());
    }
    // Only the event is sent; the test does not restore the hero's hit points. The machines resume
    // within this call, without a frame step.
    EventManager::TriggerEvent(EventManager::PlayerCharacterRevived, EventParam::Empty());
    for (TestEnemy* enemy : enemies) EXPECT_FALSE(enemy->StateMachine.IsPaused);
}

TEST_F(EnemyBaseTest, AMovementLockHoldsBackTransitionsIntoWalkingStatesOnly) {
    MakeHero(Vector3(0, 0, 6));
    bool go = false;
    StayState* stand = nullptr;
    MoveTowardsState* walk = nullptr;
    IdleState* idle = nullptr;
    TestEnemy& enemy = MakeTestEnemy(Vector3::zero(), [&](TestEnemy& e) {
        idle = &e.StateMachine.Make<IdleState>(e, false);
        walk = &e.StateMachine.Make<MoveTowardsState>(e, 10.0f);
        stand = &e.StateMachine.Make<StayState>(e, 100.0f);
        // Both transitions leave idle on the same flag, with the walk registered first. Landing in
        // the standing state therefore means the lock held the walk back, and once unlocked the
        // walk wins. The conditions capture go by reference, so it must outlive the stepped
        // frames.
        e.At(*idle, *walk, [&] { return go; });
        e.At(*idle, *stand, [&] { return go; });
        e.StateMachine.SetState(*idle);
    });
    StepFrames(2);
    enemy.animationEventDispatcher->OnMovementLock(1);
    go = true;
    StepFrames(1);
    EXPECT_EQ(enemy.StateMachine.GetCurrentState(), stand) << "the walk waits; the standing state still fires";
    // Put back by hand, because no transition leads from the standing state to idle.
    enemy.StateMachine.SetState(*idle);
    enemy.animationEventDispatcher->OnMovementLock(0);
    StepFrames(1);
    EXPECT_EQ(enemy.StateMachine.GetCurrentState(), walk);
    EXPECT_TRUE(enemy.agent->enabled()) << "walking states make it an agent";
    EXPECT_FALSE(enemy.obstacle->enabled());
}

TEST_F(EnemyBaseTest, TheDispatcherRelaysLocksInvulnerabilityAndDamageFlags) {
    MakeHero(Vector3(0, 0, 6));
    TestEnemy& enemy = MakeTestEnemy(Vector3::zero(), [](TestEnemy& e) { e.StateMachine.SetState(e.StateMachine.Make<IdleState>(e, false)); });
    StepFrames(2);
    EXPECT_TRUE(enemy.obstacle->enabled()) << "a standing state makes it an obstacle";
    EnemyAnimationEventDispatcher& dispatcher = *enemy.animationEventDispatcher;
    dispatcher.OnRotationLock(1);
    // 7 instead of 1 shows that the flag is not tied to the value 1; 0 switches it off below.
    dispatcher.OnInvulnerableChange(7);
    EXPECT_TRUE(enemy.RotationLock());
    EXPECT_TRUE(enemy.Invulnerable);
    dispatcher.OnRotationLock(0);
    dispatcher.OnInvulnerableChange(0);
    EXPECT_FALSE(enemy.RotationLock());

    // Uses the default for the reaction argument, which asks for a flinch, and so sets the flag
    // that the next hit has to clear.
    enemy.TakeDamage(std::make_shared<Damage>(1.0f), std::nullopt, 0);
    EXPECT_TRUE(enemy.DamageTaken);
    enemy.TakeDamage(std::make_shared<Damage>(1.0f, false, AttackType::Melee, engine::Ref<engine::GameObject>{}, 0.0f, nullptr, false),
                     std::nullopt, 0);
    EXPECT_FALSE(enemy.DamageTaken) << "a hit without a reaction clears the flag";
}

TEST_F(EnemyBaseTest, ADeadEnemyStopsTickingAndIsDestroyedAfterItsDeath) {
    MakeHero(Vector3(0, 0, 6));
    TestEnemy& enemy = MakeTestEnemy(Vector3::zero(), [](TestEnemy& e) { e.StateMachine.SetState(e.StateMachine.Make<IdleState>(e, false)); });
    // The reference turns false once the object is destroyed, which lets the test ask about it
    // without touching the enemy after its death.
    engine::Ref<engine::GameObject> object(&enemy.gameObject());
    StepFrames(2);
    enemy.TakeDamage(std::make_shared<Damage>(100.0f), std::nullopt, 0);
    // Half a second after the killing hit the object must still exist; at 1.5 s in total it must
    // be gone.
    StepSeconds(0.5f);
    EXPECT_TRUE(object);
    StepSeconds(1.0f);
    EXPECT_FALSE(object) << "destroyed 1 s after its death";
}

}  // namespace
}  // namespace gloam::testing
