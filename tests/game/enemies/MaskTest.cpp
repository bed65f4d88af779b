#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/enemies/ChargeAttackState.h"
#include "game/enemies/MaskCharacter.h"
#include "game/enemies/MoveTowardsState.h"
#include "game/enemies/PatrolState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/TakeDamageState.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/enemies/RosterSupport.h"

namespace gloam::testing {
namespace {

class MaskTest : public EnemyFixture {
protected:
    // A mask handed a two-point route by its spawner before its first frame.
    MaskCharacter& Mask(Vector3 a, Vector3 b) {
        engine::GameObject& copy = engine::Instantiate(Template("prefabs/Mask"), a, engine::Quaternion::identity());
        auto& mask = *copy.GetComponent<MaskCharacter>();
        mask.AdditionalSetup({&Point(a), &Point(b)});
        return mask;
    }

    engine::GameObject& Point(Vector3 position) {
        engine::GameObject& point = Create("RoutePoint");
        point.transform().SetPosition(position);
        return point;
    }
};

// It patrols until it sees the hero near, follows, charges in a straight line when close and hits the hero,
// rests, and goes back to its route when the hero has got away; then it dies through the pipeline.
TEST_F(MaskTest, AMaskPatrolsPursuesChargesIntoTheHeroRestsAndGoesBackWhenTheHeroLeaves) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 15));
    auto& mask = Mask(Vector3(-4, 0, 0), Vector3(4, 0, 0));
    StepFrames(2);
    EXPECT_TRUE(In<PatrolState>(mask));
    StepSeconds(1);
    EXPECT_TRUE(In<PatrolState>(mask)) << "15 away is beyond its move range of 10";

    hero.agent->Warp(Vector3(-4, 0, 5));  // seen within its move range, and within its go-back range
    bool charged = false;
    for (int frame = 0; frame < 60 * 10 && hero.hitPoints.currentValue() == 100; ++frame) {
        StepFrames(1);
        charged = charged || In<ChargeAttackState>(mask);
    }
    EXPECT_TRUE(charged);
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 88) << "the charging body hits once";
    for (int frame = 0; frame < 60 * 3 && !In<StayState>(mask); ++frame) StepFrames(1);
    EXPECT_TRUE(In<StayState>(mask)) << "the rest after a charge";

    hero.agent->Warp(Vector3(0, 0, 19));
    StepSeconds(2.5f);
    EXPECT_TRUE(In<PatrolState>(mask) || In<StayState>(mask)) << "the hero 7 or more away ends the pursuit";

    mask.TakeDamage(Hit(500), std::nullopt, 0);
    EXPECT_TRUE(mask.IsDead());
}

TEST_F(MaskTest, AHitMaskFlinchesReturnsToItsRouteAndPursuesAgain) {
    Wall(Vector3(-4, 0, 2.5f), Vector3(4, 2, 0.5f));
    BuildNavMesh();
    MakeHero(Vector3(-4, 0, 5));  // near, but out of sight
    auto& mask = Mask(Vector3(-4, 0, 0), Vector3(4, 0, 0));
    StepFrames(2);
    ASSERT_TRUE(In<PatrolState>(mask));
    mask.TakeDamage(Hit(1), std::nullopt, 0);
    StepFrames(1);
    EXPECT_TRUE(In<TakeDamageState>(mask));
    StepSeconds(0.4f);
    EXPECT_TRUE(In<MoveTowardsState>(mask)) << "back on its route, then pursuing as it is in combat";
}

TEST_F(MaskTest, AMaskWithoutARouteFailsClearlyAndStandsHarmless) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 1.5f));
    auto& mask = Spawn<MaskCharacter>("prefabs/Mask", Vector3::zero());
    StepSeconds(2);
    std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("At least 2 valid patrol positions needed!"), std::string::npos) << errors[0];
    log.Clear();
    EXPECT_TRUE(mask.MachineBroken());
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 100);
}

}  // namespace
}  // namespace gloam::testing
