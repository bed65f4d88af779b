/*
 * Checks an enemy that holds its ground: it throws from a distance, slashes up close, flinches
 * when hit, and walks only when it has a route. A route reaches it either through AdditionalSetup,
 * as a spawner would hand it over, or through its list of patrol positions. In both cases the idle
 * switch is turned off and the points are supplied before the first frame, because the machine is
 * built from them. Left as authored, the rat simply idles until it has a target.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "game/combat/DamageParabolicProjectile.h"
#include "game/enemies/FishRatCharacter.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/PatrolState.h"
#include "game/enemies/RangedAttackState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/TakeDamageState.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/enemies/RosterSupport.h"

namespace gloam::testing {
namespace {

class FishRatTest : public EnemyFixture {
protected:
    FishRatCharacter& Rat(Vector3 position) { return Spawn<FishRatCharacter>("prefabs/FishRat", position); }

    engine::GameObject& Point(Vector3 position) {
        engine::GameObject& point = Create("PatrolPoint");
        point.transform().SetPosition(position);
        return point;
    }
};

// It lobs at a hero in sight within its throwing range and the shot lands on the hero; a hero who comes
// into reach is slashed, even behind a wall; it never walks after the hero; it dies through the pipeline.
TEST_F(FishRatTest, AFishRatThrowsAtAHeroInSightSlashesInReachNeverChasesAndDies) {
    // Covers x from 0.85 to 1.15. The throw along x = 0 to the hero at z = 7 passes it by, but it
    // stands between the rat and the hero's later place at x = 1.7.
    Wall(Vector3(1, 0, 0), Vector3(0.3f, 2, 4));
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 7));
    auto& rat = Rat(Vector3(0, 0, 0));
    StepFrames(2);
    EXPECT_TRUE(In<RangedAttackState>(rat));
    EXPECT_FLOAT_EQ(rat.RangedAttackRange(), 9);
    // Late enough for the throw to have happened and the pause to have begun, yet early enough to
    // find the projectile still in flight.
    StepSeconds(0.6f);
    EXPECT_FALSE(engine::FindObjectsOfType<DamageParabolicProjectile>().empty()) << "thrown at the clip's event";
    EXPECT_TRUE(In<StayState>(rat)) << "the pause after a throw";
    // The hero has not moved since the throw, so the shot meets it where it was aimed.
    StepSeconds(1.5f);
    EXPECT_LT(hero.hitPoints.currentValue(), 100) << "the shot landed where the hero stood";
    EXPECT_LT(Planar(rat.transform().position(), Vector3::zero()), 0.05f) << "it never chases";

    // Behind the wall, within reach: slashed although not seen.
    hero.agent->Warp(Vector3(1.7f, 0, 0));
    // Gives a projectile thrown before the warp time to land, so that its damage is not counted
    // among the slashes measured next.
    StepSeconds(2.0f);
    EXPECT_FALSE(rat.IsPlayerVisible());
    const float beforeSlashes = hero.hitPoints.currentValue();
    StepSeconds(2.5f);
    EXPECT_LE(hero.hitPoints.currentValue(), beforeSlashes - 8);

    // 500 is far above what the rat has left, and its death can be read as soon as the call
    // returns.
    rat.TakeDamage(Hit(500), std::nullopt, 0);
    EXPECT_TRUE(rat.IsDead());
}

TEST_F(FishRatTest, EveryHitThatAsksForItMakesItFlinchEvenWhenNotInterruptible) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 7));
    auto& rat = Rat(Vector3(0, 0, 0));
    StepFrames(2);
    ASSERT_TRUE(In<RangedAttackState>(rat));
    // Cleared in the middle of a ranged attack, the case in which a hit would most likely be
    // ignored.
    rat.Interruptible = false;
    rat.TakeDamage(Hit(1), std::nullopt, 0);
    StepFrames(1);
    EXPECT_TRUE(In<TakeDamageState>(rat));
    // Just over half a second outlasts the flinch, so the rat must have moved on by then.
    StepSeconds(0.55f);
    EXPECT_FALSE(In<TakeDamageState>(rat));
}

TEST_F(FishRatTest, ASpawnedFishRatPatrolsTheRouteItIsHanded) {
    BuildNavMesh();
    // The hero is some 29 away from the route, which keeps it from drawing the rat into combat.
    MakeHero(Vector3(0, 0, 19));
    engine::GameObject& copy = engine::Instantiate(Template("prefabs/FishRat"), Vector3(-5, 0, -10), engine::Quaternion::identity());
    auto& rat = *copy.GetComponent<FishRatCharacter>();
    // Has to be off before the first frame; otherwise the machine would start by idling and the
    // route would go unused.
    rat.idleInsteadOfPatrol = false;
    rat.AdditionalSetup({&Point(Vector3(-5, 0, -10)), &Point(Vector3(5, 0, -10))});
    StepFrames(2);
    ASSERT_TRUE(In<PatrolState>(rat));
    EXPECT_EQ(rat.CurrentAs<PatrolState>()->Positions().size(), 2u);
    // Starts at the rat's own x and keeps the maximum over all frames, because the rat may already
    // be on its way back when the six seconds end. Passing 4 counts as reaching the point at 5.
    float farthest = -5;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        StepFrames(1);
        farthest = std::max(farthest, rat.transform().position().x);
    }
    EXPECT_GT(farthest, 4.0f) << "walked to the far point";
}

TEST_F(FishRatTest, ARouteOfOnePointFailsClearlyAndLeavesTheRatHarmless) {
    BuildNavMesh();
    // Within slashing reach, so that full hit points at the end show that the rat did nothing.
    TestHero& hero = MakeHero(Vector3(0, 0, 1.5f));
    engine::GameObject& copy = engine::Instantiate(Template("prefabs/FishRat"), Vector3::zero(), engine::Quaternion::identity());
    auto& rat = *copy.GetComponent<FishRatCharacter>();
    rat.idleInsteadOfPatrol = false;
    // One point short of the minimum of two. The machine then fails to build, which is reported
    // once and leaves the rat without behaviour, not with half a machine.
    rat.patrolingPositions = {&Point(Vector3(3, 0, 3)).transform()};
    StepSeconds(2);
    std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("At least 2 valid patrol positions needed!"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("FishRat"), std::string::npos) << errors[0];
    // Removes the expected error before TearDown looks at the log.
    log.Clear();
    EXPECT_TRUE(rat.MachineBroken());
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 100);
}

// A rat that needs spawner data would stay paused until it got some. With the idle setting nothing
// is needed, so the machine runs from the start.
TEST_F(FishRatTest, AnIdleFishRatWithoutARouteDoesNotWaitForSpawnerData) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 19));
    auto& rat = Rat(Vector3::zero());
    StepFrames(2);
    EXPECT_FALSE(rat.AdditionalSetupNeeded);
    EXPECT_FALSE(rat.StateMachine.IsPaused);
    EXPECT_TRUE(In<IdleState>(rat));
}

}  // namespace
}  // namespace gloam::testing
