/*
 * Runs a charging enemy through wind-up, run and return against a hero on a navigation mesh, and
 * checks damage, phases and what is left behind when the charge is interrupted. MakeCharger joins
 * a two-state machine to an animator and a trigger volume on a child body. A test raises the go
 * flag for one frame to start a charge, then follows the state's phase, the attack's on/off switch
 * and the animator flag. The state pointers are filled by the machine's setup, so the tests step
 * frames before using them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/ChargeAttackState.h"
#include "game/enemies/EnemyChargeAttack.h"
#include "game/enemies/IdleState.h"
#include "game/foundation/SubscribableCollider.h"
#include "tests/game/enemies/TestEnemy.h"

namespace gloam::testing {
namespace {

using Phase = ChargeAttackState::ChargeState;

// A charger with its body trigger, an animator with the "Charge" flag, and a machine that charges on
// request and idles once the charge is done.
class ChargeAttackTest : public EnemyFixture {
protected:
    ChargeAttackTest() {
        // The mesh comes first because the hero and the charger move on it as agents.
        BuildNavMesh();
        hero = &MakeHero(Vector3(0, 0, 8));
    }

    TestEnemy& MakeCharger(bool returnable, bool stopOnPlayerHit) {
        // The two flags are captured by value and the states are stored in the fixture, so the
        // setup stays valid even if it runs after MakeCharger has returned.
        TestEnemy& enemy = MakeTestEnemy(Vector3::zero(), [this, returnable, stopOnPlayerHit](TestEnemy& e) {
            idle = &e.StateMachine.Make<IdleState>(e, false);
            charge = &e.StateMachine.Make<ChargeAttackState>(e, e.animationEventDispatcher.Get(), 10.0f, 40.0f, 5.0f,
                                                               stopOnPlayerHit, returnable, false, 0.3f, false);
            // The condition reads the live flag. Left true, it would send the enemy into a new
            // charge as soon as it was idle again, so the tests clear it after one frame.
            e.At(*idle, *charge, [this] { return go; });
            e.At(*charge, *idle, [this] { return charge->IsAttackDone(); });
            e.StateMachine.SetState(*idle);
        });
        auto& animator = enemy.gameObject().AddComponent<engine::Animator>();
        // The controller has a single state and no transitions, so here it serves to hold
        // parameters, of which the tests read back "Charge".
        animator.SetRuntimeAnimatorController(engine::AnimatorControllerLoader::Parse(nlohmann::json::parse(R"({
            "parameters": [{"name": "Charge", "type": "bool"}, {"name": "Move", "type": "trigger"},
                           {"name": "EndMovement", "type": "trigger"}, {"name": "MoveSpeed", "type": "float"},
                           {"name": "IsInterruptible", "type": "bool"}, {"name": "Shielded", "type": "bool"}],
            "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})"), "Charger.json", "Charger"));
        enemy.animator = &animator;
        engine::GameObject& body = engine::GameObject::Create("Body", enemy.transform());
        auto& trigger = body.AddComponent<engine::SphereCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(0.8f);
        // Radius 0.8 around height 1 covers heights 0.2 to 1.8 and reaches 0.8 ahead of the
        // enemy's centre.
        trigger.SetCenter(Vector3(0, 1, 0));
        body.AddComponent<engine::Rigidbody>();  // a moving body, for trigger contacts
        auto& volume = body.AddComponent<SubscribableCollider>();
        volume.usedCollider = &trigger;
        auto& attack = enemy.gameObject().AddComponent<EnemyChargeAttack>();
        attack.triggerCollider = &volume;
        // The mask holds one bit per layer, so the layer index has to be shifted into place.
        attack.meleeMask = 1 << kHeroLayer;
        attack.enemyDamage = SimpleAttackDamageStat("Ram", 10, 10);
        chargeAttack = &attack;
        return enemy;
    }

    bool ChargeFlag(TestEnemy& enemy) { return enemy.animator->GetBool("Charge"); }

    TestHero* hero = nullptr;
    IdleState* idle = nullptr;
    ChargeAttackState* charge = nullptr;
    EnemyChargeAttack* chargeAttack = nullptr;
    bool go = false;
};

TEST_F(ChargeAttackTest, AChargeWindsUpRunsItsLineAndWalksBack) {
    TestEnemy& enemy = MakeCharger(true, true);
    StepFrames(2);
    EXPECT_TRUE(charge->HasChargeLine());
    go = true;
    StepFrames(1);
    go = false;
    EXPECT_EQ(charge->Phase(), Phase::Warmup);
    EXPECT_TRUE(ChargeFlag(enemy));
    StepSeconds(0.3f);
    EXPECT_EQ(charge->Phase(), Phase::Charge);
    EXPECT_TRUE(chargeAttack->IsOn());
    float farthest = 0;
    // The farthest point is sampled each frame because the enemy turns back once the run ends. The
    // time limit keeps a charge that never leaves its phase from hanging the test.
    while (charge->Phase() == Phase::Charge && engine::Time::time() < 5) {
        StepFrames(1);
        farthest = std::max(farthest, enemy.transform().position().z);
    }
    EXPECT_NEAR(farthest, 5.0f, 0.6f) << "the run is limited to the charge units";
    EXPECT_FALSE(chargeAttack->IsOn());
    EXPECT_EQ(charge->Phase(), Phase::Return);
    // Even at the upper tolerance the trigger reaches about 5.6 + 0.8 = 6.4, well short of the
    // hero at 8.
    EXPECT_FALSE(charge->PlayerWasHit()) << "the hero stood 8 away";
    StepSeconds(2.0f);
    EXPECT_EQ(enemy.StateMachine.GetCurrentState(), idle);
    EXPECT_LT(Planar(enemy.transform().position(), Vector3::zero()), 0.7f) << "back where it started";
    EXPECT_FALSE(ChargeFlag(enemy));
}

TEST_F(ChargeAttackTest, AChargeThatReachesTheHeroHurtsAndStopsThere) {
    // At 4 the hero stands inside the 5 unit run, so the charge meets him before its length is
    // used up.
    hero->agent->Warp(Vector3(0, 0, 4));
    TestEnemy& enemy = MakeCharger(false, true);
    StepFrames(2);
    go = true;
    StepFrames(1);
    go = false;
    StepSeconds(1.5f);
    // Starting from 100, one ram of 10 leaves 90; a second contact would leave 80.
    EXPECT_FLOAT_EQ(hero->hitPoints.currentValue(), 90) << "one hit: the charge stops on the hero";
    EXPECT_TRUE(charge->PlayerWasHit());
    EXPECT_EQ(enemy.StateMachine.GetCurrentState(), idle);
    EXPECT_FALSE(ChargeFlag(enemy));
}

TEST_F(ChargeAttackTest, AChargeCutShortLeavesNoFlagAndNoLiveBody) {
    TestEnemy& enemy = MakeCharger(true, true);
    StepFrames(2);
    go = true;
    StepFrames(1);
    go = false;
    // Setting the state directly bypasses the IsAttackDone transition, so the cleanup checked
    // below has to come from leaving the state.
    enemy.StateMachine.SetState(*idle);  // during the warm-up
    EXPECT_FALSE(ChargeFlag(enemy));
    EXPECT_FALSE(chargeAttack->IsOn());

    // The same enemy charges again, which also shows that the aborted wind-up doesn't block the
    // next charge.
    go = true;
    StepFrames(1);
    go = false;
    StepSeconds(0.4f);
    ASSERT_EQ(charge->Phase(), Phase::Charge);
    enemy.StateMachine.SetState(*idle);  // during the run
    EXPECT_FALSE(ChargeFlag(enemy)) << "a charge cut short leaves no animator flag set";
    EXPECT_FALSE(chargeAttack->IsOn());
    EXPECT_FLOAT_EQ(enemy.agent->speed, 3.5f) << "the agent's own speed is back";
}

}  // namespace
}  // namespace gloam::testing
