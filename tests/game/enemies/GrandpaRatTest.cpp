/*
 * Follows an enemy through its two phases: armed, it calls help, shoots and fires in a frenzy;
 * with its gun broken, it hunts and charges. The abilities run on cooldowns drawn between a
 * minimum and a maximum, and the tests steer them through that pair. Zero in both makes an ability
 * ready at once, and 30 set while it is running keeps it from coming back before the test ends.
 * Events close the loop, since the spawner's announcement and the end of the frenzy are what
 * restart the two cooldowns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <functional>

#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "game/combat/Bullet.h"
#include "game/enemies/ChargeAttackState.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/FrenzyAttackState.h"
#include "game/enemies/GrandpaRatCharacter.h"
#include "game/levels/ISpawnerObject.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/RangedAttackState.h"
#include "game/enemies/SpawnEnemiesState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/StunState.h"
#include "game/enemies/TakeDamageState.h"
#include "game/enemies/TrainingDummyCharacter.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/enemies/RosterSupport.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

// An in-world spawner as the grandpa sees it: switching it on brings one reinforcement and is announced.
class TestSpawner final : public engine::Behaviour, public ISpawnerObject {
public:
    // Counts the call, brings the reinforcement if one was given, and then announces the
    // activation with the caller and this spawner's object. The announcement must be sent: it is
    // what restarts the caller's cooldown, and without it a call that is ready would be repeated.
    void Activate(engine::GameObject* activator) override {
        ++activations;
        if (reinforcement) reinforcement();
        EventManager::TriggerEvent(EventManager::SpawnObjectActivated, EventParam(activator, &gameObject()));
    }
    // May stay empty, in which case an activation is only counted and announced.
    std::function<void()> reinforcement;
    int activations = 0;
};

class GrandpaRatTest : public EnemyFixture {
protected:
    GrandpaRatCharacter& Grandpa(Vector3 position) { return Spawn<GrandpaRatCharacter>("prefabs/GrandpaRat", position); }
};

// Armed, it calls reinforcements through its spawner as soon as the call is ready, wherever the hero is, then
// shoots the hero within gun range; a hit below half its hit points breaks the gun without a flinch, after which
// it closes in, charges, and dies through the pipeline.
TEST_F(GrandpaRatTest, AGrandpaCallsReinforcementsShootsThenHuntsWithABrokenGun) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 8));
    TallBody(hero);
    auto& spawner = Create("Spawner").AddComponent<TestSpawner>();
    // Placed to the side at x = 4, clear of the line of fire from the grandpa at the origin to the
    // hero at z = 8.
    spawner.reinforcement = [this] { Spawn<TrainingDummyCharacter>("prefabs/TrainingDummy", Vector3(4, 0, 0)); };
    auto& grandpa = Grandpa(Vector3(0, 0, 0));
    grandpa.spawner = &spawner.gameObject();
    // Both ends are zero, so the first draw can only give a call that is ready immediately.
    grandpa.ratCallMinCooldown = 0;
    grandpa.ratCallMaxCooldown = 0;
    StepFrames(2);
    EXPECT_TRUE(In<SpawnEnemiesState>(grandpa)) << "the call was ready from the start";
    // Raised while the call is still under way. The next cooldown is drawn when the spawner
    // announces itself, so it comes out at 30 s and one activation is all that fits in this test.
    grandpa.ratCallMinCooldown = 30;
    grandpa.ratCallMaxCooldown = 30;
    StepSeconds(3);
    EXPECT_EQ(spawner.activations, 1) << "the spawner's announcement restarted the cooldown";
    EXPECT_EQ(engine::FindObjectsOfType<TrainingDummyCharacter>().size(), 1u) << "the reinforcement came";

    // Stops on the first frame with damage, or after 240 frames without any.
    for (int frame = 0; frame < 60 * 4 && hero.hitPoints.currentValue() == 100; ++frame) StepFrames(1);
    const float shotFor = 100 - hero.hitPoints.currentValue();
    EXPECT_GT(shotFor, 0);
    // More than one bullet may land in the same frame, so the loss is checked as a multiple of 8:
    // both 8 and 16 leave a remainder of 0.
    EXPECT_FLOAT_EQ(std::fmod(shotFor, 8.0f), 0) << "bullets of 8";

    grandpa.TakeDamage(Hit(50), std::nullopt, 0);  // 70 of 120: above half
    EXPECT_FALSE(grandpa.IsGunBroken());
    grandpa.TakeDamage(Hit(20), std::nullopt, 0);  // 50 of 120: below half
    // The gun breaks inside TakeDamage, before a frame is stepped; only the change of state waits
    // for the next tick.
    EXPECT_TRUE(grandpa.IsGunBroken());
    EXPECT_FALSE(grandpa.DamageTaken) << "the breaking hit asks for no flinch";
    StepFrames(1);
    EXPECT_TRUE(In<StayState>(grandpa)) << "the break pause";
    EXPECT_FLOAT_EQ(grandpa.ChargeRange(), 6);
    // Inside the charge range of 6, so the charge can start once the break pause is over.
    hero.agent->Warp(Vector3(0, 0, 4.5f));
    const float before = hero.hitPoints.currentValue();
    bool charged = false;
    // Goes on until a charge has been seen and at least 15 hit points are gone. Either one alone
    // is not enough, since the state may begin well before the body reaches the hero.
    for (int frame = 0; frame < 60 * 8 && !(charged && hero.hitPoints.currentValue() <= before - 15); ++frame) {
        StepFrames(1);
        charged = charged || In<ChargeAttackState>(grandpa);
    }
    EXPECT_TRUE(charged);
    EXPECT_LE(hero.hitPoints.currentValue(), before - 15) << "the charging body hit for 15";
    grandpa.TakeDamage(Hit(500), std::nullopt, 0);
    EXPECT_TRUE(grandpa.IsDead());
}

TEST_F(GrandpaRatTest, WithoutASpawnerItNeverCallsAndShootsInstead) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 8));
    TallBody(hero);
    auto& grandpa = Grandpa(Vector3(0, 0, 0));
    // The call is ready the whole time, which leaves the missing spawner as the only reason it
    // does not happen.
    grandpa.ratCallMinCooldown = 0;
    grandpa.ratCallMaxCooldown = 0;
    bool called = false;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        StepFrames(1);
        // Collected on each frame, so that even a brief visit to the calling state would be
        // caught.
        called = called || In<SpawnEnemiesState>(grandpa);
    }
    EXPECT_FALSE(called);
    EXPECT_LT(hero.hitPoints.currentValue(), 100);
}

// A gun whose shots fail (no projectile) still ends its frenzy, and the frenzy's cooldown restarts.
TEST_F(GrandpaRatTest, AFrenzyWithABrokenGunEndsAndItsCooldownRestarts) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 8));
    auto& grandpa = Grandpa(Vector3(0, 0, 0));
    // Cleared on this copy only, not on the template. Each shot then fails with a logged error.
    grandpa.GetComponent<EnemyRangedAttack>()->primaryProjectilePrefab = nullptr;
    grandpa.frenzyMinCooldown = 0;
    grandpa.frenzyMaxCooldown = 0;
    // Set up before the first frame, so that it is listening when the frenzy reports its end.
    EventRecorder events;
    StepFrames(2);
    ASSERT_TRUE(In<FrenzyAttackState>(grandpa));
    // Changed during the frenzy: the cooldown drawn at its end is then 30 s, far longer than the
    // rest of the test.
    grandpa.frenzyMinCooldown = 30;
    grandpa.frenzyMaxCooldown = 30;
    StepSeconds(2.2f);
    // Exactly one report: failed shots neither keep the frenzy from ending nor make it end twice.
    EXPECT_EQ(events.Count(EventManager::FrenzyAttackDone), 1);
    EXPECT_FALSE(In<FrenzyAttackState>(grandpa));
    EXPECT_GE(log.Messages(engine::LogLevel::Error).size(), 5u) << "each failed shot is reported";
    // Cleared here after the count, and once more at the end, because ordinary shots tried in the
    // meantime fail and log in the same way.
    log.Clear();
    StepSeconds(1.5f);
    EXPECT_FALSE(In<FrenzyAttackState>(grandpa)) << "the next frenzy waits its cooldown";
    log.Clear();
}

}  // namespace
}  // namespace gloam::testing
