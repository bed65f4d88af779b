/*
 * Checks how the hero's ranged weapons aim, launch, hit and end their attacks. The first tests
 * call the static arc, homing and fan functions directly and compare the results with the
 * equations of flight. The later ones build an armed hero in a scene, start an attack, step time
 * so that the clip, the flight and the hits can play out, and then read hit points, energy, events
 * and live projectiles. The fixtures stack: HeroRangedTest adds four weapons to WeaponFixture, and
 * HeroRocketTest adds a floor for the tests that throw rockets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/combat/BreakableObject.h"
#include "game/hero/UserRangedAttackCrossbow.h"
#include "game/hero/UserRangedAttackGun.h"
#include "game/hero/UserRangedAttackNStrikeRockets.h"
#include "game/hero/UserRangedAttackRocket.h"
#include "tests/game/hero/WeaponFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector3;

// The arc's height above the root after t seconds.
float HeightAt(Vector3 velocity, float gravity, float h0, float t) { return h0 + velocity.y * t - gravity * t * t / 2; }

// The values from h0 to range go into CalculateParabole, and vertical and gravity are what it must
// answer. Peak height and air time are fixed by the caller, so gravity is solved for and not
// given.
struct ParaboleCase {
    const char* name;
    float h0;
    float maxHeight;
    float airTime;
    float range;
    float vertical;
    float gravity;
};

// The climb from h0 to the peak H and the fall from H to the ground share the air time T. Gravity
// is therefore (sqrt(2(H - h0)) + sqrt(2H)) squared, over T squared, and the vertical speed is
// sqrt(2 * gravity * (H - h0)). For h0 = 1, H = 4 and T = 1 that gives 5.278 squared = 27.856, and
// sqrt(6 * 27.856) = 12.928.
TEST(ParaboleTest, TheArcPeaksAtItsHeightAndLandsAtTheRootsHeightInItsAirTime) {
    const ParaboleCase cases[] = {
        {"the worked example", 1.0f, 4.0f, 1.0f, 12.0f, 12.928f, 27.856f},
        {"from the ground", 0.0f, 2.0f, 1.0f, 20.0f, 8.0f, 16.0f},
        {"a zero-height lob from the ground", 0.0f, 0.0f, 1.0f, 5.0f, 0.0f, 0.0f},
        {"a zero-height lob from above", 1.0f, 1.0f, 0.5f, 3.0f, 0.0f, 8.0f},
    };
    for (const ParaboleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The function writes its gravity through this argument. It starts at a negative value
        // that no row expects, so a call that left it untouched would fail.
        float gravity = -1.0f;
        const Vector3 velocity = UserAttack::CalculateParabole({0, c.h0, 0}, {0, 0, 1}, {0, 0, 0}, c.maxHeight, c.airTime,
                                                               c.range, gravity, nullptr, 0.0f);
        EXPECT_NEAR(velocity.y, c.vertical, 1e-3f);
        EXPECT_NEAR(gravity, c.gravity, 1e-2f);
        // The flat speed stays constant in flight: 12 units in 1 s need 12, and 3 units in 0.5 s
        // need 6.
        EXPECT_NEAR(velocity.z * c.airTime, c.range, 1e-4f);
        EXPECT_NEAR(HeightAt(velocity, gravity, c.h0, c.airTime), 0.0f, 1e-3f);
        // The peak comes after velocity.y / gravity seconds. Both zero-height rows skip this
        // check: one has no gravity to divide by, and the other starts at its peak.
        if (gravity > 0.0f && velocity.y > 0.0f) {
            EXPECT_NEAR(HeightAt(velocity, gravity, c.h0, velocity.y / gravity), c.maxHeight, 1e-3f);
        }
        // The row with both heights at zero solves to a gravity of 0, where dividing by it would
        // give infinity or NaN.
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z));
    }
}

// A focus points at a live GameObject, so this case needs a scene, which the plain arc tests do
// without.
class ParaboleFocusTest : public SceneFixture {};

TEST_F(ParaboleFocusTest, AFocusGivesTheDistanceAndItsFlattenedDirectionAndTheOffsetTurnsIt) {
    engine::GameObject& target = Create("Target");
    target.transform().SetPosition({3, 5, 4});
    const TargetingModuleBase::Focus focus(&target, 5.0f, 1.0f, false);
    float gravity = 0.0f;
    const Vector3 velocity =
        UserAttack::CalculateParabole({0, 1, 0}, {0, 0, 1}, {0, 0, 0}, 4, 1, 20, gravity, &focus, 0.0f);
    // The focus's distance along the flat part of the unit direction toward it, which is not made whole again.
    EXPECT_NEAR(velocity.x, 5.0f * 3.0f / std::sqrt(50.0f), 1e-3f);
    EXPECT_NEAR(velocity.z, 5.0f * 4.0f / std::sqrt(50.0f), 1e-3f);
    // Without a focus the range argument counts again, and an offset of 90 degrees turns forward
    // (z) into positive x.
    const Vector3 turned = UserAttack::CalculateParabole({0, 1, 0}, {0, 0, 1}, {0, 0, 0}, 4, 1, 10, gravity, nullptr, 90.0f);
    EXPECT_NEAR(turned.x, 10.0f, 1e-3f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-3f);
}

// An upward throw cannot peak below its launch, so such a height is replaced and a warning logged:
// a launch at 2 with a height of 1 peaks at 2 * 2 = 4. A negative height throws instead.
TEST(ParaboleTest, ANegativeHeightIsRefusedAndOneBelowTheLaunchIsDoubled) {
    engine::LogCapture log;
    float gravity = 0.0f;
    EXPECT_THROW(UserAttack::CalculateParabole({0, 1, 0}, {0, 0, 1}, {}, -1, 1, 10, gravity, nullptr, 0), std::invalid_argument);
    const Vector3 velocity = UserAttack::CalculateParabole({0, 2, 0}, {0, 0, 1}, {}, 1, 1, 10, gravity, nullptr, 0);
    EXPECT_NEAR(HeightAt(velocity, gravity, 2, velocity.y / gravity), 4.0f, 1e-3f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Setting max height to twice the initial height."));
}

// The shot stays up for 2 * 5 / 10 = 1 s, so reaching {1, 0, 10} takes a velocity of {1, 5, 10},
// about 5 degrees off and well within the 45 allowed. Reaching {10, 0, 0} would take a turn of
// about 78 degrees, so there the limit of 5 decides.
TEST(ParaboleTest, HomingLandsOnTheTargetWithinItsTurnAndTurnsAtMostThatFar) {
    const Vector3 velocity{0, 5, 10};
    const float gravity = 10.0f;
    const Vector3 near = UserAttack::RecalculateParaboleForTarget(velocity, {0, 0, 0}, {1, 0, 10}, 45.0f, gravity);
    const float time = 2 * velocity.y / gravity;  // back at the start's height
    EXPECT_NEAR(near.x * time, 1.0f, 1e-3f);
    EXPECT_NEAR(near.z * time, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(near.y, 5.0f);
    const Vector3 far = UserAttack::RecalculateParaboleForTarget(velocity, {0, 0, 0}, {10, 0, 0}, 5.0f, gravity);
    EXPECT_LE(Vector3::Angle(velocity, far), 5.0f + 1e-3f);
    // The lower bound shows that the turn is nearly used up, and that the shot does not simply fly
    // on.
    EXPECT_GT(Vector3::Angle(velocity, far), 4.0f);
    // Out of reach (higher than the shot can climb): the flight goes on unchanged.
    const Vector3 high = UserAttack::RecalculateParaboleForTarget(velocity, {0, 0, 0}, {0, 50, 5}, 45.0f, gravity);
    // The shot climbs at most 5 * 5 / (2 * 10) = 1.25, far below 50, so there is no flight time at
    // which it could meet the target.
    EXPECT_EQ(high, velocity);
}

// The angles run from -offset to +offset in steps of 2 * offset / (count - 1): five rockets at 30
// are 60 / 4 = 15 apart. A single rocket would make that divisor zero, so it gets the angle 0.
TEST(ParaboleTest, TheVolleyFansEvenlyAndASingleRocketFliesAtTheAim) {
    const struct {
        int count;
        float offset;
        std::vector<float> angles;
    } cases[] = {{5, 30, {-30, -15, 0, 15, 30}}, {2, 10, {-10, 10}}, {1, 30, {0}}, {3, 0, {0, 0, 0}}};
    for (const auto& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            EXPECT_FLOAT_EQ(UserRangedAttackNStrikeRockets::FanAngle(i, c.count, c.offset), c.angles[static_cast<std::size_t>(i)])
                << c.count << " rockets, rocket " << i;
        }
    }
}

// Gives the hero one weapon of each ranged kind. The number passed last to MakeWeapon is the id
// that a test puts first in the active attack list, so {3, 0, 0, 1} arms the rocket.
class HeroRangedTest : public WeaponFixture {
protected:
    // Gun and crossbow share one template, and rocket and volley share the other, so counting live
    // bullets or rockets does not tell which weapon fired them.
    void AddAttacks(engine::Transform& attacks) override {
        gun = &MakeWeapon<UserRangedAttackGun>("RealGun", attacks, 1);
        gun->projectilePrefab = bulletTemplate;
        crossbow = &MakeWeapon<UserRangedAttackCrossbow>("Crossbow", attacks, 2);
        crossbow->projectilePrefab = bulletTemplate;
        crossbow->_boltAngleOffset = 15.0f;
        rocket = &MakeWeapon<UserRangedAttackRocket>("Rocket", attacks, 3);
        rocket->projectilePrefab = rocketTemplate;
        volley = &MakeWeapon<UserRangedAttackNStrikeRockets>("Volley", attacks, 4);
        volley->projectilePrefab = rocketTemplate;
    }

    // Null until AddAttacks has run, so the tests use these after making the hero.
    UserRangedAttackGun* gun = nullptr;
    UserRangedAttackCrossbow* crossbow = nullptr;
    UserRangedAttackRocket* rocket = nullptr;
    UserRangedAttackNStrikeRockets* volley = nullptr;
};

// One hit takes 10 hit points and gives 5 energy, hence 90 and 55, then 80 after the second shot.
// The second stepped after an invoke has to cover the wait for the firing frame, the flight and
// the end of the clip, because the manager must be free before it is asked again.
TEST_F(HeroRangedTest, TheGunFiresOnItsFrameFromThePoolHitsAndEndsThroughTheProtocol) {
    PlayerCharacter& hero = MakeArmedHero({1, 0, 0, 1});
    Target& target = MakeTarget("Target", {0, 0, 6});
    hero.energyPoints.SetCurrentValue(50);
    StepFrames(1);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Ranged, &target.gameObject()));
    EXPECT_TRUE(hero.animator->GetBool("RangedAttack"));
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 90);
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 55);
    EXPECT_EQ(events.Count(EventManager::PlayerDamageInflicted), 1);
    EXPECT_EQ(events.Count(EventManager::OnPlayerCharacterAttackEnded), 1);
    EXPECT_FALSE(hero.animator->GetBool("RangedAttack"));
    EXPECT_EQ(hero.attackManager->GetPerformingAttack(), nullptr);

    // The spent bullet went back to the pool and flies again: one copy for every shot.
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Ranged, &target.gameObject()));
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 80);
    EXPECT_EQ(Live("Bullet"), 0);
    EXPECT_EQ(pooler->GetPooledObjects(*bulletTemplate, 1)->size(), 1u);
}

// Aside stands about 27 degrees off the line of fire, inside the 90 degrees of turn allowed, and
// tracking may run for 5 s. That leaves the missing target as the reason why the bullet passes it
// by.
TEST_F(HeroRangedTest, WithoutATargetTheGunShootsAheadAndNeverHomes) {
    PlayerCharacter& hero = MakeArmedHero({1, 0, 0, 1});
    gun->SetupTrackingValues(true, 90.0f);
    gun->MaxTrackingTimer = 5.0f;
    Target& aside = MakeTarget("Aside", {3, 0, 6});
    StepFrames(1);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Ranged));
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(aside.hitPoints.currentValue(), 100);
}

// The attack is performed directly and not through the manager, so no clip has to play, and the
// bolts are looked up before another frame can move them.
TEST_F(HeroRangedTest, TheCrossbowsCentreBoltAimsAboveTheTargetAndTheOthersFanOut) {
    playerState->SetActiveAttackIds({2, 0, 0, 1});
    PlayerCharacter& hero = MakeHero();
    StepFrames(2);
    Target& target = MakeTarget("Target", {0, 0, 8});
    StepFrames(1);
    crossbow->TargetingData.targetObject = &target.gameObject();
    crossbow->PerformAttack(engine::Ref<engine::GameObject>(&target.gameObject()));
    std::vector<Bullet*> bolts;
    for (engine::GameObject* bolt : engine::GameObject::FindGameObjectsWithTag("Bullet")) bolts.push_back(bolt->GetComponent<Bullet>());
    ASSERT_EQ(bolts.size(), 3u);
    const Vector3 fire = hero.firePosition->position();
    // The expected centre line runs from the fire position to a point 1 unit above the target's
    // position.
    const Vector3 aim = (target.transform().position() + Vector3::up() - fire).normalized();
    std::vector<float> angles;
    for (Bullet* bolt : bolts) angles.push_back(Vector3::SignedAngle(aim, bolt->shootDirection(), Vector3::up()));
    // The order in which the search returns the bolts says nothing about the fan, so the angles
    // are sorted first.
    std::sort(angles.begin(), angles.end());
    EXPECT_NEAR(angles[0], -15.0f, 0.1f);
    EXPECT_NEAR(angles[1], 0.0f, 0.1f);
    EXPECT_NEAR(angles[2], 15.0f, 0.1f);
    EXPECT_EQ(hero.ActiveBullets().size(), 3u);
}

// The base part of a fixture is built first, so the floor joins a finished scene and is there
// before a test makes its hero.
class HeroRocketTest : public HeroRangedTest {
protected:
    HeroRocketTest() { MakeFloor(); }
};

// The roll is 10, so one full hit leaves 90, while counting both colliders would leave 80. Half
// the roll leaves Beside at 95; a record changed by the crate and then passed on would show up
// there as another number.
TEST_F(HeroRocketTest, ABlastHitsAUnitWithTwoCollidersOnceAndEachGetsItsOwnCopy) {
    PlayerCharacter& hero = MakeArmedHero({3, 0, 0, 1});
    // Without a focus the rocket lands its range ahead: put the blast there.
    rocket->maxRange = 10.0f;
    Target& twoBodies = MakeTarget("TwoBodies", {0, 0, 10});
    auto& second = twoBodies.gameObject().AddComponent<engine::SphereCollider>();
    second.SetCenter({0, 0.5f, 0.3f});
    second.SetIsTrigger(true);
    // Nearer the blast than the last enemy, and armoured: it scales whatever record it is handed.
    BreakableObject& crate = MakeBreakable("Crate", {0.6f, 0, 10.6f}, 100.0f);
    crate.armorPoints = ConstantCharacterStat("ArmorPoints", 4.0f);
    Target& beside = MakeTarget("Beside", {1.5f, 0, 10.5f});
    // A focus would bring its own distance in place of maxRange and move the blast.
    hero.targetingModuleKeyboard->SetEnabled(false);
    StepFrames(1);
    hero.energyPoints.SetCurrentValue(50);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Ranged));
    StepSeconds(1.6f);
    // The unit it touched took the full roll once, the other the area's half, unshrunk by the crate.
    EXPECT_FLOAT_EQ(twoBodies.hitPoints.currentValue(), 90.0f);
    EXPECT_FLOAT_EQ(beside.hitPoints.currentValue(), 95.0f);
    EXPECT_FLOAT_EQ(crate.hitPoints.currentValue(), 94.0f);
    // One event stands for the whole blast, though three objects lost hit points.
    EXPECT_EQ(events.Count(EventManager::PlayerDamageInflicted), 1);
    EXPECT_EQ(Live("Rocket"), 0);
}

// An entry with no copies and no leave to grow makes the pool come up empty on the first shot. The
// attack must still reach its end event, or the manager would go on holding it as the performing
// attack.
TEST_F(HeroRocketTest, AnExhaustedPoolIsReportedAndTheAttackStillEnds) {
    auto& item = pooler->itemsToPool.emplace_back();
    item.objectToPool = rocketTemplate;
    item.amountToPool = 0;
    item.shouldExpand = false;
    PlayerCharacter& hero = MakeArmedHero({3, 0, 0, 1});
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Ranged));
    StepSeconds(1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not enough player rockets pooled!"));
    log.Clear();
    EXPECT_EQ(hero.attackManager->GetPerformingAttack(), nullptr);
    EXPECT_EQ(events.Count(EventManager::OnPlayerCharacterAttackEnded), 1);
}

// Without a target the attack is accepted and runs its course but launches nothing. With one, five
// rockets leave 15 degrees apart.
TEST_F(HeroRocketTest, TheVolleyFiresItsFanAtTheTargetAndNothingWithoutOne) {
    PlayerCharacter& hero = MakeArmedHero({4, 0, 0, 1});
    volley->SetupProjectileSettings(5, 30.0f);
    volley->SetupTrackingValues(true, 20.0f);
    // A later call with a smaller angle does not lower the limit, so 20 stays.
    volley->SetupTrackingValues(true, 10.0f);
    EXPECT_FLOAT_EQ(volley->MaxTrackingAngle, 20.0f);
    volley->SetupTrackingValues(false, 0.0f);  // so that the fan is seen as it leaves
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Ranged));
    StepFrames(15);
    EXPECT_EQ(Live("Rocket"), 0);
    // Lets the empty attack finish, so that the manager can take the next one.
    StepSeconds(1.0f);

    Target& target = MakeTarget("Target", {0, 0, 8});
    StepFrames(1);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Ranged, &target.gameObject()));
    // Long enough for the launch, and short enough that all five rockets are still in the air.
    StepFrames(15);
    std::vector<float> angles;
    for (engine::GameObject* shot : engine::GameObject::FindGameObjectsWithTag("Rocket")) {
        const Vector3 v = shot->GetComponent<UserParabolicProjectile>()->CurrentVelocity;
        // The climb is removed so that the angle measures the turn about the vertical axis alone.
        // The target stands straight ahead, which makes forward the middle of the fan.
        angles.push_back(Vector3::SignedAngle(Vector3::forward(), {v.x, 0, v.z}, Vector3::up()));
    }
    ASSERT_EQ(angles.size(), 5u);
    std::sort(angles.begin(), angles.end());
    for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], -30.0f + 15.0f * static_cast<float>(i), 0.5f);
    StepSeconds(1.5f);
    EXPECT_LT(target.hitPoints.currentValue(), 100.0f);
}

}  // namespace
}  // namespace gloam::testing
