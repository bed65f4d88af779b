/*
 * Checks what shipped upgrades do to the hero's numbers, and that restoring a run neither loses
 * nor repeats a bonus. A parameterised table covers the stats read directly after a choice; the
 * room boundary tests cover bonuses that arrive when one level hands over to the next. Both choose
 * upgrades through the fixture and then reload. A reload replaces the hero and the weapons, so
 * they must be fetched again after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/combat/AttackTypeResistanceData.h"
#include "game/foundation/EventManager.h"
#include "game/hero/BubbleShield.h"
#include "game/hero/UserAttack.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/hero/UserRangedAttack.h"
#include "game/hero/UserAlternateAttack.h"
#include "game/hero/UserSpecialAttack.h"
#include "game/progression/UpgradeBubbleShieldOnRoomStart.h"
#include "game/progression/UpgradeRoomClearDamageBoost.h"
#include "tests/game/progression/CatalogueFixture.h"

namespace gloam::testing {
namespace {

// A hero without a resistance table, or with one that lacks this entry, counts as 0. The contains
// check comes first because at would throw on a missing key.
float EnvironmentResistance(PlayerCharacter& hero) {
    const auto& table = hero.damageResistance();
    if (table == nullptr || !table->resistancesHash.contains(AttackType::Environment)) return 0.0f;
    return table->resistancesHash.at(AttackType::Environment);
}

struct StatCase {
    const char* upgrade;
    std::function<float(PlayerCharacter&)> stat;
    // The stat after choosing each level in turn; a reload after each choice leaves it as it is.
    std::vector<float> perLevel;
};

class UpgradeStatCatalogueTest : public CatalogueFixture, public ::testing::WithParamInterface<StatCase> {};

// The levels are chosen one after another on the same run, so an expected value is the total at
// that level and not the step. Maximum energy reads 200 after level 1 and must still read 200
// after both reloads. The second reload catches a bonus that goes wrong when an already restored
// run is restored again.
TEST_P(UpgradeStatCatalogueTest, EachLevelSetsTheStatOnceAndAReloadKeepsIt) {
    const StatCase& c = GetParam();
    for (std::size_t level = 1; level <= c.perLevel.size(); ++level) {
        Choose(c.upgrade, static_cast<int>(level));
        EXPECT_FLOAT_EQ(c.stat(Hero()), c.perLevel[level - 1]) << "level " << level;
        Reload();
        EXPECT_FLOAT_EQ(c.stat(Hero()), c.perLevel[level - 1]) << "level " << level << " reloaded";
        Reload();
        EXPECT_FLOAT_EQ(c.stat(Hero()), c.perLevel[level - 1]) << "level " << level << " reloaded twice";
    }
}

// The length of perLevel decides how many levels are chosen, so a row must list them all to cover
// them. The upgrade's name becomes the test's name, so it must be unique in the table and consist
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Members, UpgradeStatCatalogueTest,
    ::testing::Values(
        StatCase{"UpgradeStatsBonusCoins", [](PlayerCharacter& h) { return h.extraCoinEarnings.currentValue(); }, {1, 2, 3}},
        StatCase{"UpgradeStatsCriticalMultiplier", [](PlayerCharacter& h) { return h.criticalHitMultiplier.currentValue(); }, {2.5f, 3, 3.5f}},
        StatCase{"UpgradeStatsEnergyRecoverRate", [](PlayerCharacter& h) { return h.energyRecovery.currentValue(); }, {6, 6.75f, 7.5f}},
        StatCase{"UpgradeStatsHealthDropMultiplier", [](PlayerCharacter& h) { return h.heartCollectableDropRate.currentValue(); }, {1.3f, 1.6f}},
        StatCase{"UpgradeStatsPickupRange", [](PlayerCharacter& h) { return h.pickupRangeMultiplier.currentValue(); }, {1.5f, 2}},
        StatCase{"UpgradeStatsXpGainMultiplier", [](PlayerCharacter& h) { return h.xpMultiplier.currentValue(); }, {1.15f, 1.3f, 1.45f}},
        // Its permanent raises come back with the saved energy; the reload must not add another.
        StatCase{"UpgradeStatsMaxEnergy", [](PlayerCharacter& h) { return h.energyPoints.maxValue(); }, {200, 300}},
        // The shipped hero has no resistance table of its own.
        StatCase{"UpgradeStatsTrapDamageReduction", EnvironmentResistance, {30, 60}},
        // These act at room boundaries only.
        StatCase{"UpgradeRoomClearDamageBoost",
                 [](PlayerCharacter& h) { return h.attackManager->GetActiveMelee()->userDamage.percentageModifierSum; }, {0, 0}},
        StatCase{"UpgradeRoomClearCriticalStrike",
                 [](PlayerCharacter& h) { return h.attackManager->GetActiveMelee()->criticalChance.currentValue(); }, {0.05f, 0.05f}},
        StatCase{"UpgradeRoomClearHealing", [](PlayerCharacter& h) { return h.hitPoints.currentValue(); }, {100, 100, 100}}),
    [](const auto& info) { return std::string(info.param.upgrade); });

class UpgradeRoomBoundaryTest : public CatalogueFixture {
protected:
    // The level hands over to the next one: the clear bonuses, the run kept, the next level's hero.
    void HandOver() {
        // The event comes first: it grants the clear bonuses to the present hero, and the reload
        // then carries them to the next one. A reload alone grants none.
        EventManager::TriggerEvent(EventManager::OnGoingToNextLevel, EventParam::Empty());
        Reload();
    }
};

// Level 2 heals 25 of 100 per hand-over: 40 becomes 65, then 90, and the third stops at 100
// instead of 115. The health is lowered after the choice so that there is something to heal.
TEST_F(UpgradeRoomBoundaryTest, HealingHealsItsShareOfTheMaximumAtEachHandOver) {
    Choose("UpgradeRoomClearHealing", 2);
    Hero().hitPoints.SetCurrentValue(40);
    HandOver();
    EXPECT_FLOAT_EQ(Hero().hitPoints.currentValue(), 65) << "a quarter of 100";
    HandOver();
    EXPECT_FLOAT_EQ(Hero().hitPoints.currentValue(), 90);
    HandOver();
    EXPECT_FLOAT_EQ(Hero().hitPoints.currentValue(), 100) << "never past the maximum";
}

// Each hand-over adds one more bonus; the next level's new weapons get all of them back, and a reload in
// the level doubles none.
TEST_F(UpgradeRoomBoundaryTest, DamageBoostsPileUpOnTheActiveWeaponsAcrossHandOvers) {
    Choose("UpgradeRoomClearDamageBoost", 1);
    for (int clears = 1; clears <= 3; ++clears) HandOver();
    // One more reload without the event, to show that the three bonuses are restored and not added
    // to.
    Reload();
    for (UserAttack* weapon : {static_cast<UserAttack*>(Attacks().GetActiveMelee()), static_cast<UserAttack*>(Attacks().GetActiveRanged()),
                               static_cast<UserAttack*>(Attacks().GetActiveAlternate()), static_cast<UserAttack*>(Attacks().GetActiveSpecial())}) {
        ASSERT_NE(weapon, nullptr);
        // Three bonuses of 0.05 make 0.15. Compared with a tolerance, since adding 0.05 repeatedly
        // in floats need not give exactly 0.15.
        EXPECT_NEAR(weapon->userDamage.percentageModifierSum, 0.15f, 1e-6f) << weapon->weaponName;
        // The sum alone would also accept one merged modifier of 0.15; the count demands three
        // separate ones.
        EXPECT_EQ(std::count_if(weapon->userDamage.modifiers.begin(), weapon->userDamage.modifiers.end(),
                                [](const auto& m) { return m->name == "Momentum"; }),
                  3);
    }
    Choose("UpgradeRoomClearDamageBoost", 2);
    EXPECT_NEAR(Attacks().GetActiveMelee()->userDamage.percentageModifierSum, 0.15f, 1e-6f) << "a level-up adds no bonus";
}

TEST_F(UpgradeRoomBoundaryTest, CriticalStrikeBonusesReachEveryWeaponAndComeBackWithTheRun) {
    Choose("UpgradeRoomClearCriticalStrike", 1);
    HandOver();
    HandOver();
    for (UserAttack* weapon : Attacks().GetAllMeleeAttacks()) {
        // The two bonuses add up before they are applied: 0.05 times 1.04 is 0.052. Compounding
        // them would give 0.05202, which the tolerance is tight enough to reject.
        EXPECT_NEAR(weapon->criticalChance.currentValue(), 0.05f * 1.04f, 1e-6f) << weapon->weaponName << ": two clears of 2%";
    }
    // The ranged weapon is measured against its own base chance, so the check does not assume the
    // 0.05 of the melee weapons.
    EXPECT_NEAR(Attacks().GetActiveRanged()->criticalChance.currentValue(),
                Attacks().GetActiveRanged()->criticalChance.baseValue * 1.04f, 1e-6f);
}

// Charges come with each level's restored run: the row value rounded up, never past the shield's maximum.
TEST_F(UpgradeRoomBoundaryTest, TheBubbleShieldStartsEachLevelOnWithItsChargesRoundedUp) {
    Choose("UpgradeBubbleShieldOnRoomStart", 2);
    HandOver();
    // Fetched after the hand-over, because the earlier hero and its shield are gone. The reference
    // stays good below, where no further reload happens.
    BubbleShield& shield = *Hero().GetAbility<BubbleShield>();
    EXPECT_TRUE(shield.isActive.Value());
    EXPECT_EQ(shield.currentCharges, 2);
    EXPECT_EQ(shield.level, 2);
    EXPECT_EQ(shield.iconPath, "bubble-guard");
    struct Case {
        float value;
        int charges;
    };
    // 2.5 rounds up to 3 and 1.2 to 2, while 5 is cut to the shield's maximum of 3. A value of 0
    // gives no charges but still switches the shield on.
    for (Case c : {Case{2.5f, 3}, Case{1.2f, 2}, Case{0, 0}, Case{5, 3}}) {
        // Works on a clone so the shipped asset keeps its levels. The cast gives access to the
        // members that belong to this upgrade class.
        auto card = std::dynamic_pointer_cast<UpgradeBubbleShieldOnRoomStart>(
            engine::DataAsset::Clone(*Asset<UpgradeData>("assets/upgrades/UpgradeBubbleShieldOnRoomStart")));
        card->levels = {{c.value}};
        card->currentLevel = 1;
        // Clears what the previous case left, so that both the active state and the charges come
        // from this card alone.
        shield.isActive.SetValue(false);
        shield.currentCharges = 0;
        card->RoomStartAddBonuses();
        EXPECT_TRUE(shield.isActive.Value()) << c.value;
        EXPECT_EQ(shield.currentCharges, c.charges) << c.value;
    }
}

// The hero's saved stats of a run with ten upgrades, some chosen twice, match after each of three reloads.
TEST_F(UpgradeRoomBoundaryTest, TenUpgradesReloadedThreeTimesKeepTheHerosStats) {
    // Twelve choices of ten different upgrades: bonus coins and power slash are each taken at
    // level 1 and again at level 2, and a second choice must raise the owned copy instead of
    // adding one.
    const std::pair<const char*, int> chosen[] = {
        {"UpgradeStatsBonusCoins", 1},        {"UpgradeStatsBonusCoins", 2},       {"UpgradeStatsMaxEnergy", 1},
        {"UpgradeStatsCriticalMultiplier", 1}, {"UpgradeMeleePowerSlash", 1},        {"UpgradeMeleePowerSlash", 2},
        {"UpgradeMeleeGoldenSword", 1},       {"UpgradeRangedPiercingBullet", 2},  {"UpgradeRangedPowerBullet", 1},
        {"UpgradeAlternateHookshot", 1},      {"UpgradeSpecialBulletTime", 1},     {"UpgradeStatsTrapDamageReduction", 1}};
    for (const auto& [upgrade, level] : chosen) Choose(upgrade, level);
    ASSERT_EQ(state->activeUpgrades.size(), 10u);
    // Looks up the hero and the weapons on every call, so it can be used again after each reload.
    // The attack ids are included to show that the chosen alternate and special weapons come back,
    // and not merely their numbers.
    auto snapshot = [this] {
        PlayerCharacter& h = Hero();
        UserMeleeAttack* sword = Attacks().GetActiveMelee();
        UserRangedAttack* gun = Attacks().GetActiveRanged();
        return std::vector<float>{h.extraCoinEarnings.currentValue(), h.energyPoints.maxValue(), h.criticalHitMultiplier.currentValue(),
                                  h.coinsColletableDropRate.currentValue(), h.meleeAttackSpeed.baseValue, EnvironmentResistance(h),
                                  sword->userDamage.percentageModifierSum, sword->_pushbackForceMultiplier, sword->_meleeRangeMultiplier,
                                  static_cast<float>(gun->PierceTargets), gun->SpeedMultiplier,
                                  static_cast<float>(Attacks().GetActiveAlternate()->AttackID),
                                  static_cast<float>(Attacks().GetActiveSpecial()->AttackID)};
    };
    const std::vector<float> before = snapshot();
    for (int reload = 1; reload <= 3; ++reload) {
        Reload();
        // Compared exactly, without a tolerance: even a small drift that grows with each reload
        // has to fail.
        EXPECT_EQ(snapshot(), before) << "reload " << reload;
    }
}

}  // namespace
}  // namespace gloam::testing
