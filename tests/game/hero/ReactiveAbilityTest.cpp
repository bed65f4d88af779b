/*
 * Tests hero abilities that react to combat events: healing after a hit taken, bonuses that grow
 * with kills, speed after a quiet spell and an extra hit at long range. Each test gives the hero
 * one ability, steps two frames so that it is running, then causes hits or kills and reads the
 * resulting stats or hit points. The fixture's enemy serves as the source of hits on the hero and
 * as a victim. Two tables drive the parameterized tests, which share this fixture through derived
 * classes.
 */
#include <gtest/gtest.h>

#include "game/hero/GaleForce.h"
#include "game/hero/KillStreakAbility.h"
#include "game/hero/LongShot.h"
#include "game/hero/Revenge.h"
#include "tests/game/hero/AbilityFixture.h"

namespace gloam::testing {
namespace {

class ReactiveAbilityTest : public AbilityFixture {
protected:
    ReactiveAbilityTest() {
        SetGameplayType(GameplayType::PC);
        hero = &MakeHero();
        enemy = &MakeTarget("Enemy", {0, 0, 3}, 1000.0f);
    }

    // The hero heals what the revenge gives it: keep it below its maximum first.
    float Healed(float dealt) {
        hero->hitPoints.SetCurrentValue(50);
        hero->DamageDone(HeroHit(dealt));
        return hero->hitPoints.currentValue() - 50;
    }

    // The upgrade has to be in the player state before the values are recalculated, and the
    // ability is enabled by hand because it waits disabled until it is owned.
    Revenge& OwnedRevenge(float lifesteal) {
        playerState->activeUpgrades.push_back(std::make_shared<TestRevengeUpgrade>(IRevengeUpgrade::Kind::Lifesteal, lifesteal));
        auto& revenge = GiveAbility<Revenge>();
        revenge.SetEnabled(true);
        revenge.RecalculateRevengeValues();
        StepFrames(2);
        return revenge;
    }

    Target* enemy = nullptr;
};

TEST_F(ReactiveAbilityTest, RevengeHealsAShareOfTheDamageDealtUpToTheDamageTaken) {
    OwnedRevenge(0.5f);
    // The 20 taken are a budget for the damage dealt: 15 leaves 5, the next hit of 10 counts for
    // those 5 only, and the third finds nothing.
    std::shared_ptr<Damage> taken = HitHero(20, *enemy);
    EXPECT_FLOAT_EQ(Healed(15), 8);  // 7.5 to the even neighbour
    EXPECT_FLOAT_EQ(Healed(10), 2);  // 2.5: the last 5 of the 20
    EXPECT_FLOAT_EQ(Healed(10), 0);
    // The hit's own record is what every listener read: revenge keeps its own count.
    EXPECT_FLOAT_EQ(taken->Amount, 20);
}

TEST_F(ReactiveAbilityTest, RevengeEndsFiveSecondsAfterTheHitWithItsGlow) {
    Revenge& revenge = OwnedRevenge(0.5f);
    HitHero(20, *enemy);
    StepFrames(1);
    EXPECT_TRUE(revenge.revengeOn);
    // The two steps lie on either side of the five-second limit: about 4.9 seconds after the hit
    // the revenge is still on, about 5.1 after it is off. The unused budget goes with it.
    StepSeconds(4.9f);
    EXPECT_TRUE(revenge.revengeOn);
    StepSeconds(0.2f);
    EXPECT_FALSE(revenge.revengeOn);
    EXPECT_FLOAT_EQ(Healed(15), 0);
}

TEST_F(ReactiveAbilityTest, RevengeWaitsDisabledUntilItsUpgrade) {
    auto& revenge = GiveAbility<Revenge>();
    StepFrames(2);
    EXPECT_FALSE(revenge.enabled());
    HitHero(20, *enemy);
    EXPECT_TRUE(revenge._stacks.empty());
}

// The bonus expected is the level value times the kills, for example 10 * 0.5 = 5.
struct StreakCase {
    int kills;
    float levelValue;
    float expectedBonus;
};

class KillStreakTest : public ReactiveAbilityTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(KillStreakTest, KillsScaleTheBonusAndAHitTakenEndsTheStreak) {
    auto& streak = GiveAbility<KillStreakAbility>();
    StepFrames(2);
    const StreakCase& c = GetParam();
    streak.AddBonus<KillStreakBonusRangedPower>(StatModifier("Streak", c.levelValue, ModifierType::Flat, ModifierDuration::Permanent), 1);
    for (int kill = 0; kill < c.kills; ++kill) Kill(MakeTarget("Victim", {0, 0, 3}));
    EXPECT_EQ(playerState->killStreakCount, c.kills);
    EXPECT_NEAR(hero->rangedPower.currentValue(), 10 + c.expectedBonus, 1e-4f);
    HitHero(1, *enemy);
    EXPECT_EQ(playerState->killStreakCount, 0);
    EXPECT_FLOAT_EQ(hero->rangedPower.currentValue(), 10);
    // A leftover modifier of zero would also read as 10, so the list itself is checked.
    EXPECT_TRUE(hero->rangedPower.modifiers.empty());
    Kill(MakeTarget("Victim", {0, 0, 3}));
    EXPECT_NEAR(hero->rangedPower.currentValue(), 10 + c.levelValue, 1e-4f);  // back to its level value
}

INSTANTIATE_TEST_SUITE_P(Thresholds, KillStreakTest,
                         ::testing::Values(StreakCase{1, 0.1f, 0.1f}, StreakCase{3, 0.1f, 0.3f}, StreakCase{10, 0.5f, 5.0f}));

TEST_F(ReactiveAbilityTest, ABonusAddedDuringAStreakAppliesAtOnceAndTheStreakCarriesFromTheState) {
    // The count is set before the ability exists, so the bonus can only have read it from the
    // player state: 4 kills at 10 percent give 1.4.
    playerState->killStreakCount = 4;
    auto& streak = GiveAbility<KillStreakAbility>();
    StepFrames(2);
    streak.AddBonus<KillStreakBonusAttackSpeed>(StatModifier("Quick", 0.1f, ModifierType::Percentage, ModifierDuration::Permanent), 2);
    EXPECT_NEAR(hero->meleeAttackSpeed.currentValue(), 1.4f, 1e-5f);
    EXPECT_NEAR(hero->rangedAttackSpeed.currentValue(), 1.4f, 1e-5f);
    // The same kind again only takes the new level's value.
    streak.AddBonus<KillStreakBonusAttackSpeed>(StatModifier("Quick", 0.2f, ModifierType::Percentage, ModifierDuration::Permanent), 2);
    EXPECT_EQ(streak._abilityBonuses.size(), 1u);
    // The new level replaces the old one: 4 * 0.2 gives 1.8, where adding both levels would give
    // 2.2.
    EXPECT_NEAR(hero->meleeAttackSpeed.currentValue(), 1.8f, 1e-5f);
}

TEST_F(ReactiveAbilityTest, GaleForceComesAfterFourQuietSecondsAndGoesWithAHit) {
    auto& gale = GiveAbility<GaleForce>();
    gale.isActive.SetValue(true);
    StepFrames(2);
    const float base = hero->movementSpeed.currentValue();
    StepSeconds(3.9f);
    EXPECT_FLOAT_EQ(hero->movementSpeed.currentValue(), base);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(hero->movementSpeed.currentValue(), base + 3);
    // A hit dealt by the hero ends the bonus within the call and restarts the four seconds.
    enemy->TakeDamage(HeroHit(1), std::nullopt, 1.0f);
    EXPECT_FLOAT_EQ(hero->movementSpeed.currentValue(), base);
    StepSeconds(4.1f);
    EXPECT_FLOAT_EQ(hero->movementSpeed.currentValue(), base + 3);
    gale.OnEnterAntiGaleForceRegion();
    EXPECT_FLOAT_EQ(hero->movementSpeed.currentValue(), base);
    // Longer than the quiet time needed, yet the region holds the bonus back.
    StepSeconds(5);
    EXPECT_FLOAT_EQ(hero->movementSpeed.currentValue(), base);
    gale.OnExitAntiGaleForceRegion();
    EXPECT_FLOAT_EQ(hero->movementSpeed.currentValue(), base + 3);  // at once, without the wait
}

// The second hit is the damage times the distance beyond the offset times the multiplier: at 15
// units 10 * (15 - 5) * 0.75 = 75, at 7 units 15. At 3 units the distance is below the offset, and
// the result is 0 and not negative.
struct LongShotCase {
    float distance;
    float expectedSecondHit;
};

class LongShotTest : public ReactiveAbilityTest, public ::testing::WithParamInterface<LongShotCase> {};

TEST_P(LongShotTest, ARangedHitFromAfarAddsASecondHit) {
    auto& longShot = GiveAbility<LongShot>();
    longShot.distanceAsDamageMultiplier = 0.75f;
    longShot.distanceRemapOffset = 5;
    longShot.isActive.SetValue(true);
    StepFrames(2);
    Target& far = MakeTarget("Far", {0, 0, GetParam().distance}, 1000.0f);
    far.TakeDamage(HeroHit(10, AttackType::Ranged), std::nullopt, 1.0f);
    EXPECT_NEAR(1000 - far.hitPoints.currentValue(), 10 + GetParam().expectedSecondHit, 0.01f);
    // The record kept for the second hit has to be gone once that hit is taken.
    EXPECT_TRUE(longShot.procDamageCache.empty());
}

INSTANTIATE_TEST_SUITE_P(Distances, LongShotTest,
                         ::testing::Values(LongShotCase{15, 75}, LongShotCase{5, 0}, LongShotCase{3, 0}, LongShotCase{7, 15}));

// A second hit the victim never takes (it turned invulnerable on the first) must not stay cached for ever.
TEST_F(ReactiveAbilityTest, LongShotKeepsNoRecordOfASecondHitThatWasNotTaken) {
    Target& far = MakeTarget("Far", {0, 0, 15}, 1000.0f);
    // Heard before the long shot, which switches on in its first frame.
    EventManager::StartListening(EventManager::OnCharacterTakesDamage, EventHandler([&far](const EventParam&) { far.Invulnerable = true; }));
    auto& longShot = GiveAbility<LongShot>();
    longShot.isActive.SetValue(true);
    StepFrames(2);
    for (int shot = 0; shot < 3; ++shot) {
        // The listener shields the target during each shot, so it is opened again here; otherwise
        // the later shots would fail on their first hit and test nothing.
        far.Invulnerable = false;
        far.TakeDamage(HeroHit(10, AttackType::Ranged), std::nullopt, 1.0f);
    }
    EXPECT_TRUE(longShot.procDamageCache.empty());
}

}  // namespace
}  // namespace gloam::testing
