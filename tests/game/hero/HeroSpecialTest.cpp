/*
 * Checks the hero's four held special attacks from start to end. Hero arms a hero with the chosen
 * special and joins it to a PlayerInputHandler. A test then invokes the attack, steps time while
 * the hold lasts, and fires onHoldFinished or onHoldCanceled in place of a real touch. Energy and
 * hit points show what was spent, healed or hit, and a null performing attack shows that the
 * manager is free again. One plain test covers the time scale used while aiming.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "game/hero/UserAmuletHeal.h"
#include "game/hero/UserBulletlikeSkillshotSpecial.h"
#include "game/hero/UserParabolicSkillshotSpecial.h"
#include "game/hero/UserSpecialBulletTime.h"
#include "game/input/PlayerInputHandler.h"
#include "tests/game/hero/WeaponFixture.h"

namespace gloam::testing {
namespace {

// The scale is 1 / slowTimeScale, so 4 gives 0.25. A value below 1 gives 1, since 1 / 0.5 = 2
// would speed time up, and zero, negative, infinite and NaN input also falls back to 1. A huge
// finite value such as 1e9 stops at kMinTimeScale, which keeps time from all but standing still.
TEST(SkillshotTimeScaleTest, TheAimsTimeScaleIsAlwaysAFinitePositiveFraction) {
    const struct {
        float slowTimeScale;
        float timeScale;
    } cases[] = {{4.0f, 0.25f},
                 {1.0f, 1.0f},
                 {0.5f, 1.0f},
                 {0.0f, 1.0f},
                 {-3.0f, 1.0f},
                 {1e9f, UserParabolicSkillshotSpecial::kMinTimeScale},
                 {std::numeric_limits<float>::infinity(), 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(UserParabolicSkillshotSpecial::AimTimeScale(c.slowTimeScale), c.timeScale) << c.slowTimeScale;
    }
}

// The specials beside the fixture's weapons, the hero driven by a real touch handler whose hold ends the
// channels: amulet 1, bullet time 2, skill shot 3, pistol shot 4 (the ids their clips play for).
class HeroSpecialTest : public WeaponFixture {
protected:
    // The energy costs set here feed the sums in the tests: from 50, the amulet and bullet time
    // leave 40 on starting, and the skill shot leaves 30 once thrown.
    void AddAttacks(engine::Transform& attacks) override {
        amulet = &MakeWeapon<UserAmuletHeal>("Amulet", attacks, 1);
        amulet->energyNeeded = 10.0f;
        amulet->healPerTick = 2.0f;
        bulletTime = &MakeWeapon<UserSpecialBulletTime>("BulletTime", attacks, 2);
        bulletTime->energyNeeded = 10.0f;
        skillShot = &MakeWeapon<UserParabolicSkillshotSpecial>("SkillShot", attacks, 3);
        skillShot->energyNeeded = 20.0f;
        skillShot->skillShotPrefab = rocketTemplate;
        skillShot->slowTimeScale = 4.0f;
        pistolShot = &MakeWeapon<UserBulletlikeSkillshotSpecial>("PistolShot", attacks, 4);
        pistolShot->skillShotPrefab = bulletTemplate;
    }

    // The order matters: the active id is set before the hero is made, and the handler and the
    // throw position are in place before the two frames run. Energy is set last, so a test starts
    // from exactly 50.
    PlayerCharacter& Hero(int specialId) {
        playerState->SetActiveAttackIds({0, 0, 0, specialId});
        PlayerCharacter& hero = MakeHero();
        engine::GameObject& object = engine::GameObject::Create("Touch", hero.transform());
        handler = &object.AddComponent<PlayerInputHandler>();
        handler->character = &hero;
        hero.pcInputHandler = SerializableInterface<IPlayerInputHandler>(&object);
        skillShot->skillShotPosition = hero.firePosition;
        StepFrames(2);
        hero.energyPoints.SetCurrentValue(50);
        return hero;
    }

    // Needs the handler that Hero creates, so Hero must have been called first.
    void ReleaseHold() const { handler->onHoldFinished(); }

    UserAmuletHeal* amulet = nullptr;
    UserSpecialBulletTime* bulletTime = nullptr;
    UserParabolicSkillshotSpecial* skillShot = nullptr;
    UserBulletlikeSkillshotSpecial* pistolShot = nullptr;
    PlayerInputHandler* handler = nullptr;
};

// One second holds four or five ticks of 0.2 s at 2 points each, hence a gain of 8 to 10.
TEST_F(HeroSpecialTest, TheAmuletHealsEveryTickWhileHeldAndEndsWithTheRelease) {
    PlayerCharacter& hero = Hero(1);
    hero.hitPoints.SetCurrentValue(50);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Special));
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 40.0f);
    StepSeconds(0.3f);  // past the clip's OnAmuletActivate
    ASSERT_TRUE(amulet->abilityOn());
    StepSeconds(1.0f);
    const float healed = hero.hitPoints.currentValue() - 50.0f;
    EXPECT_GE(healed, 8.0f);  // a tick strictly after every 0.2 s
    EXPECT_LE(healed, 10.0f);
    // A tick heals 2 and costs 1: four ticks heal 8 and bring energy from 40 to 36.
    EXPECT_FLOAT_EQ(40.0f - hero.energyPoints.currentValue(), healed / 2.0f);
    ReleaseHold();
    // The healing stops with the release itself, while the attack needs a few more frames to end.
    EXPECT_FALSE(amulet->abilityOn());
    StepSeconds(0.3f);
    EXPECT_EQ(hero.attackManager->GetPerformingAttack(), nullptr);
    EXPECT_EQ(events.Count(EventManager::OnPlayerCharacterAttackEnded), 1);

    // Whole again, it cannot start.
    hero.hitPoints.SetCurrentValue(hero.hitPoints.maxValue());
    EXPECT_FALSE(hero.attackManager->TryInvokeAttack(AttackType::Special));
}

// With 200 hit points the unit ahead outlasts the volleys, so its loss can be counted in full. The
// other stands 90 degrees to the side, outside the cone.
TEST_F(HeroSpecialTest, BulletTimeCannotBeCancelledWhileItChannelsAndHitsEachUnitOncePerVolley) {
    PlayerCharacter& hero = Hero(2);
    Target& ahead = MakeTarget("Ahead", {0, 0, 6}, 200.0f);
    Target& aside = MakeTarget("Aside", {6, 0, 0}, 200.0f);
    StepFrames(1);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Special));
    StepSeconds(0.45f);  // past the windup: the first volley has gone out
    ASSERT_TRUE(bulletTime->isChanneling);
    // The request must leave the attack in place, because letting go of the hold is what ends the
    // channel.
    hero.attackManager->TryCancelAttack(nullptr);
    EXPECT_EQ(hero.attackManager->GetPerformingAttack(), bulletTime);
    StepSeconds(1.0f);  // two more volleys
    // Every volley cost 10 and hit the unit in the cone once, for 10; the one outside it was never hit.
    const float volleys = (40.0f - hero.energyPoints.currentValue()) / 10.0f;
    // The count comes from the energy spent, so the test does not hang on the exact moment of a
    // volley: 10 energy left means three volleys and 170 hit points.
    EXPECT_GE(volleys, 2.0f);
    EXPECT_FLOAT_EQ(ahead.hitPoints.currentValue(), 200.0f - 10.0f * volleys);
    EXPECT_FLOAT_EQ(aside.hitPoints.currentValue(), 200.0f);
    ReleaseHold();
    StepSeconds(0.3f);
    EXPECT_EQ(hero.attackManager->GetPerformingAttack(), nullptr);
    EXPECT_FALSE(bulletTime->isChanneling);
}

// Aiming slows time to a quarter and locks movement, and the release locks rotation for the throw.
// The time scale is global and would outlive the attack, so both ways out, the throw and the
// cancel, are checked for restoring it.
TEST_F(HeroSpecialTest, TheSkillShotSlowsTimeWhileAimedAndGivesEverythingBackWhenItEnds) {
    MakeFloor();
    PlayerCharacter& hero = Hero(3);
    Target& target = MakeTarget("Target", {0, 0, 1.5f});
    hero.targetingModuleKeyboard->SetEnabled(false);
    StepFrames(1);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Special));
    StepFrames(5);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_TRUE(hero.MovementLock());
    ReleaseHold();
    EXPECT_TRUE(hero.RotationLock());
    // The completion waits on slowed time, so it comes a while after the throw.
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 30.0f + 5.0f);  // thrown on OnSkillShot, and it hit
    EXPECT_EQ(hero.attackManager->GetPerformingAttack(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hero.MovementLock());
    EXPECT_FALSE(hero.RotationLock());
    EXPECT_LT(target.hitPoints.currentValue(), 100.0f);

    // Released in the cancel zone: nothing thrown, nothing spent, time back to normal.
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Special));
    StepFrames(5);
    handler->onHoldCanceled();
    StepSeconds(2.0f);
    EXPECT_EQ(hero.attackManager->GetPerformingAttack(), nullptr);
    // Still the 35 left over from the first throw, so the cancelled one cost nothing.
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 35.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hero.RotationLock());
}

// The target stands straight ahead and keyboard targeting is off, so a hit shows that the bullet
// follows the hero's facing.
TEST_F(HeroSpecialTest, ThePistolShotFiresOneBulletAheadOnReleaseAndNothingWhenCancelled) {
    PlayerCharacter& hero = Hero(4);
    Target& target = MakeTarget("Target", {0, 0, 4});
    hero.targetingModuleKeyboard->SetEnabled(false);
    StepFrames(1);
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Special));
    StepFrames(5);
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 100.0f);  // aiming
    ReleaseHold();
    StepSeconds(1.5f);
    EXPECT_EQ(hero.attackManager->GetPerformingAttack(), nullptr);
    EXPECT_LT(target.hitPoints.currentValue(), 100.0f);
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 50.0f + 5.0f);  // spends nothing, recovers on the hit

    // The first shot's exact damage is left open, so the cancelled one is measured against this
    // reading.
    const float afterShot = target.hitPoints.currentValue();
    ASSERT_TRUE(hero.attackManager->TryInvokeAttack(AttackType::Special));
    StepFrames(5);
    handler->onHoldCanceled();
    StepSeconds(1.5f);
    EXPECT_EQ(hero.attackManager->GetPerformingAttack(), nullptr);
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), afterShot);
}

}  // namespace
}  // namespace gloam::testing
