#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "game/enemies/ChameleonCharacter.h"
#include "game/enemies/ChameleonTeleportLocator.h"
#include "game/enemies/CrossfadeTeleportState.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MeleeAttackState.h"
#include "game/enemies/RangedAttackState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/TakeDamageState.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/enemies/RosterSupport.h"

namespace gloam::testing {
namespace {

class ChameleonTest : public EnemyFixture {
protected:
    // A point facing along `yaw` degrees.
    ChameleonTeleportLocator& Locator(Vector3 position, float yaw) {
        engine::GameObject& point = Create("Locator");
        point.transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
        return point.AddComponent<ChameleonTeleportLocator>();
    }

    ChameleonCharacter& Chameleon(std::vector<ChameleonTeleportLocator*> points) {
        auto& chameleon = Spawn<ChameleonCharacter>("prefabs/Chameleon", Vector3(0, 0, -18));
        for (ChameleonTeleportLocator* point : points) chameleon.possiblePositions.emplace_back(point);
        return chameleon;
    }
};

// On its first point the chameleon sees the hero beyond its throwing range; after a pause it fades to the
// point that faces the hero within range, invulnerable part of the way, lobs at the hero, and dies through the
// pipeline, giving its point back.
TEST_F(ChameleonTest, AChameleonTeleportsToAPointFacingTheHeroAndThrowsFromThere) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 8));
    auto& start = Locator(Vector3(0, 0, -8), 0);      // 16 from the hero: out of range
    auto& away = Locator(Vector3(-10, 0, 0), 180);    // in range, facing away
    auto& facing = Locator(Vector3(6, 0, 4), -90);    // in range, facing the hero
    auto& chameleon = Chameleon({&start, &away, &facing});
    StepFrames(2);
    EXPECT_LT(Planar(chameleon.transform().position(), start.transform().position()), 0.05f) << "placed on its first point";
    EXPECT_TRUE(start.isOccupied);
    EXPECT_TRUE(In<StayState>(chameleon)) << "the pause before an aimed teleport";
    bool wasInvulnerable = false;
    for (int frame = 0; frame < 60 * 4 && !In<RangedAttackState>(chameleon); ++frame) {
        StepFrames(1);
        wasInvulnerable = wasInvulnerable || chameleon.Invulnerable;
    }
    EXPECT_TRUE(wasInvulnerable);
    EXPECT_FALSE(chameleon.Invulnerable);
    EXPECT_LT(Planar(chameleon.transform().position(), facing.transform().position()), 0.05f);
    EXPECT_TRUE(facing.isOccupied);
    EXPECT_FALSE(start.isOccupied);
    ASSERT_TRUE(In<RangedAttackState>(chameleon));
    StepSeconds(2.5f);
    EXPECT_LT(hero.hitPoints.currentValue(), 100);

    chameleon.TakeDamage(Hit(500), std::nullopt, 0);
    EXPECT_TRUE(chameleon.IsDead());
    EXPECT_FALSE(facing.isOccupied) << "a dead chameleon frees its point";
    EXPECT_FALSE(away.isOccupied);
}

TEST_F(ChameleonTest, AHitDuringATeleportEndsItsInvulnerability) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 8));
    auto& start = Locator(Vector3(0, 0, -8), 0);
    auto& other = Locator(Vector3(-10, 0, 0), 180);
    auto& chameleon = Chameleon({&start, &other});
    StepFrames(2);
    for (int frame = 0; frame < 60 * 3 && !chameleon.Invulnerable; ++frame) StepFrames(1);
    ASSERT_TRUE(chameleon.Invulnerable) << "fading to the random point";
    ASSERT_TRUE(In<CrossfadeTeleportState>(chameleon));
    // Something bypassing the invulnerability (a scripted hit) asks for a reaction: the teleport is cut short.
    chameleon.DamageTaken = true;
    StepFrames(1);
    EXPECT_TRUE(In<TakeDamageState>(chameleon));
    EXPECT_FALSE(chameleon.Invulnerable);
}

TEST_F(ChameleonTest, APointHeldByAnotherChameleonIsNeverDrawnAndOnePointMeansNoTeleport) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 8));
    auto& a = Locator(Vector3(0, 0, -8), 0);
    auto& b = Locator(Vector3(-10, 0, 0), 180);
    auto& first = Chameleon({&a, &b});
    auto& second = Chameleon({&b, &a});
    StepFrames(2);
    EXPECT_EQ(first.GetPotentialRandomTeleportLocator(), nullptr) << "the only other point is held";
    EXPECT_EQ(second.GetPotentialRandomTeleportLocator(), nullptr);
    StepSeconds(3);
    EXPECT_LT(Planar(first.transform().position(), a.transform().position()), 0.05f);
    EXPECT_LT(Planar(second.transform().position(), b.transform().position()), 0.05f);
    second.TakeDamage(Hit(500), std::nullopt, 0);
    EXPECT_EQ(first.GetPotentialRandomTeleportLocator(), &b) << "freed by the death";
}

// The angle test clamps before its arc cosine: at 180 degrees every point that is not on the hero sees it,
// straight behind included, and a hero standing on the point is never a NaN.
TEST_F(ChameleonTest, TheSightAngleIsNeverNaN) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 8));
    auto& start = Locator(Vector3(0, 0, -8), 0);
    auto& chameleon = Chameleon({&start});
    StepFrames(2);
    chameleon.angleOfAttack = 180;
    for (float yaw : {0.0f, 90.0f, 180.0f, -180.0f, 45.0f}) {
        SCOPED_TRACE(yaw);
        engine::GameObject& probe = Create("Probe");
        probe.transform().SetPositionAndRotation(Vector3(0, 0, 2), engine::Quaternion::Euler(0, yaw, 0));
        EXPECT_TRUE(chameleon.IsInSight(probe.transform()));
    }
    chameleon.angleOfAttack = 0;
    engine::GameObject& onHero = Create("OnHero");
    onHero.transform().SetPosition(Vector3(0, 0, 8));
    EXPECT_FALSE(chameleon.IsInSight(onHero.transform()));
}

TEST_F(ChameleonTest, AHandOverWithoutLocatorsFailsClearly) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 8));
    engine::GameObject& copy = engine::Instantiate(Template("prefabs/Chameleon"), Vector3::zero(), engine::Quaternion::identity());
    auto& chameleon = *copy.GetComponent<ChameleonCharacter>();
    EXPECT_THROW(
        {
            try {
                chameleon.AdditionalSetup({&Create("NotALocator")});
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "ADDITIONAL SETUP FAILED");
                throw;
            }
        },
        std::invalid_argument);
}

}  // namespace
}  // namespace gloam::testing
