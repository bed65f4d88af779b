#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/CriticalStatusFire.h"
#include "game/combat/CriticalStatusLightning.h"
#include "game/hero/AbilityOnAttacksManager.h"
#include "game/hero/AlternateAttackRefundAbility.h"
#include "game/hero/AmuletEvasionAbility.h"
#include "game/hero/CriticalEvasionAbility.h"
#include "game/hero/CriticalStatusAbility.h"
#include "game/hero/FrenzyCriticalStrikeAbility.h"
#include "game/hero/FrenzyMoveSpeedAbility.h"
#include "game/hero/KillStreakAbility.h"
#include "game/hero/KillStreakBonus.h"
#include "game/hero/LongShot.h"
#include "game/hero/Revenge.h"
#include "game/hero/SwordSpecialistAbility.h"
#include "game/hero/TapAttackSpecialistAbility.h"
#include "game/hero/UserRangedAttackNStrikeRockets.h"
#include "tests/game/progression/CatalogueFixture.h"

namespace gloam::testing {
namespace {

using Reading = std::vector<float>;

struct AbilityCase {
    const char* upgrade;
    std::function<Reading(PlayerCharacter&)> read;
    // What the hero's abilities show after choosing each level in turn; a reload keeps it.
    std::vector<Reading> perLevel;
};

float On(bool flag) { return flag ? 1.0f : 0.0f; }

template <class A>
float Active(PlayerCharacter& hero) {
    A* ability = hero.GetAbility<A>();
    return ability != nullptr ? On(ability->isActive.Value()) : -1.0f;
}

float StreakBonus(PlayerCharacter& hero) {
    auto* streak = hero.GetAbility<KillStreakAbility>();
    if (streak == nullptr || streak->_abilityBonuses.size() != 1) return -1.0f;
    return streak->_abilityBonuses[0]->abilityModifier->value;
}

template <class Effect>
Reading Status(PlayerCharacter& hero, float (*chance)(const Effect&)) {
    auto* status = hero.GetAbility<CriticalStatusAbility>();
    float count = 0.0f;
    float shown = -1.0f;
    for (const auto& effect : status->criticalEffects) {
        if (auto kind = std::dynamic_pointer_cast<Effect>(effect)) {
            ++count;
            shown = chance(*kind);
        }
    }
    return {On(status->isActive.Value()), count, shown};
}

template <class A>
Reading Specialist(PlayerCharacter& hero) {
    A* ability = hero.GetAbility<A>();
    return {On(ability->isActive.Value()), ability->_initialModifierValue, static_cast<float>(ability->_attackType)};
}

class UpgradeAbilityCatalogueTest : public CatalogueFixture, public ::testing::WithParamInterface<AbilityCase> {};

TEST_P(UpgradeAbilityCatalogueTest, EachLevelSwitchesOnAndTunesItsAbilityAndAReloadDoesTheSame) {
    const AbilityCase& c = GetParam();
    for (std::size_t level = 1; level <= c.perLevel.size(); ++level) {
        Choose(c.upgrade, static_cast<int>(level));
        EXPECT_EQ(c.read(Hero()), c.perLevel[level - 1]) << "level " << level;
        Reload();
        EXPECT_EQ(c.read(Hero()), c.perLevel[level - 1]) << "level " << level << " reloaded";
    }
}

INSTANTIATE_TEST_SUITE_P(
    StatsAndStreaks, UpgradeAbilityCatalogueTest,
    ::testing::Values(
        AbilityCase{"UpgradeRevengeLifesteal",
                    [](PlayerCharacter& h) {
                        Revenge& r = *h.GetAbility<Revenge>();
                        return Reading{On(r.enabled()), On(r._lifestealActive), r.LifestealMultiplier, On(r._attackSpeedBoostActive)};
                    },
                    {{1, 1, 0.2f, 0}, {1, 1, 0.35f, 0}}},
        AbilityCase{"UpgradeRevengeAttackSpeed",
                    [](PlayerCharacter& h) {
                        Revenge& r = *h.GetAbility<Revenge>();
                        return Reading{On(r.enabled()), On(r._attackSpeedBoostActive), r._attackSpeedBoostPercentage, r._attackSpeedModifier->value};
                    },
                    {{1, 1, 0.2f, 0.2f}, {1, 1, 0.3f, 0.3f}}},
        AbilityCase{"UpgradeCriticalEvasion", [](PlayerCharacter& h) { return Reading{Active<CriticalEvasionAbility>(h)}; }, {{1}}},
        AbilityCase{"UpgradeFrenzyCriticalStrike", [](PlayerCharacter& h) { return Reading{Active<FrenzyCriticalStrikeAbility>(h)}; }, {{1}}},
        AbilityCase{"UpgradeFrenzyMoveSpeed",
                    [](PlayerCharacter& h) {
                        FrenzyMoveSpeedAbility& f = *h.GetAbility<FrenzyMoveSpeedAbility>();
                        return Reading{On(f.isActive.Value()), f._duration, f._modifier->value};
                    },
                    {{1, 2, 0.2f}, {1, 3, 0.3f}}},
        AbilityCase{"UpgradeKillStreakAbilityPower", [](PlayerCharacter& h) { return Reading{StreakBonus(h)}; }, {{0.1f}, {0.2f}, {0.3f}}},
        AbilityCase{"UpgradeKillStreakAttackSpeed", [](PlayerCharacter& h) { return Reading{StreakBonus(h)}; }, {{0.1f}, {0.2f}, {0.3f}}},
        AbilityCase{"UpgradeKillStreakCriticalStrike", [](PlayerCharacter& h) { return Reading{StreakBonus(h)}; }, {{0.1f}, {0.2f}, {0.3f}}},
        AbilityCase{"UpgradeKillStreakDodgeChance", [](PlayerCharacter& h) { return Reading{StreakBonus(h)}; }, {{0.1f}, {0.2f}, {0.3f}}},
        AbilityCase{"UpgradeKillStreakRangedPower", [](PlayerCharacter& h) { return Reading{StreakBonus(h)}; }, {{0.1f}, {0.2f}, {0.3f}}}),
    [](const auto& info) { return std::string(info.param.upgrade); });

INSTANTIATE_TEST_SUITE_P(
    WeaponsAndCriticals, UpgradeAbilityCatalogueTest,
    ::testing::Values(
        AbilityCase{"UpgradeRangedLongShot",
                    [](PlayerCharacter& h) {
                        LongShot& l = *h.GetAbility<LongShot>();
                        return Reading{On(l.isActive.Value()), l.distanceAsDamageMultiplier, l.distanceRemapOffset};
                    },
                    {{1, 0.5f, 5}, {1, 0.75f, 5}}},
        AbilityCase{"UpgradeNStrikeSharkTeeth",
                    [](PlayerCharacter& h) { return Reading{On(h.GetComponent<AbilityOnAttacksManager>()->activeAbility() != nullptr)}; },
                    {{1}, {1}, {1}}},
        AbilityCase{"UpgradeNStrikeRockets",
                    [](PlayerCharacter& h) {
                        auto& rockets = *h.attackManager->GetAttackByClass<UserRangedAttackNStrikeRockets>(AttackType::Ranged);
                        return Reading{On(h.GetComponent<AbilityOnAttacksManager>()->activeAbility() != nullptr),
                                       static_cast<float>(rockets._numberOfRockets), rockets.AoeRadius, On(rockets.TrackingActive)};
                    },
                    {{1, 3, 3, 1}, {1, 5, 3.5f, 1}}},
        AbilityCase{"UpgradeAlternateAttackRefund", [](PlayerCharacter& h) { return Reading{Active<AlternateAttackRefundAbility>(h)}; }, {{1}}},
        AbilityCase{"UpgradeSpecialAmuletEvasion",
                    [](PlayerCharacter& h) {
                        AmuletEvasionAbility& a = *h.GetAbility<AmuletEvasionAbility>();
                        return Reading{On(a.isActive.Value()), a.evasionFlatValue};
                    },
                    {{1, 0.1f}, {1, 0.2f}}},
        // A level-up changes the starting value; the kind of attack stays that of the first set-up.
        AbilityCase{"UpgradeSwordSpecialist", Specialist<SwordSpecialistAbility>,
                    {{1, 0.01f, static_cast<float>(AttackType::Melee)}, {1, 0.02f, static_cast<float>(AttackType::Melee)}}},
        AbilityCase{"UpgradeTapAttackSpecialist", Specialist<TapAttackSpecialistAbility>,
                    {{1, 0.01f, static_cast<float>(AttackType::Ranged)}, {1, 0.02f, static_cast<float>(AttackType::Ranged)}}},
        // One effect of the kind, updated at each level and after each reload.
        AbilityCase{"UpgradeCriticalStatusFire",
                    [](PlayerCharacter& h) {
                        return Status<CriticalStatusFire>(h, [](const CriticalStatusFire& e) { return e.burnData.chanceToApply; });
                    },
                    {{1, 1, 0.3f}, {1, 1, 0.5f}}},
        AbilityCase{"UpgradeCriticalStatusLightning",
                    [](PlayerCharacter& h) {
                        return Status<CriticalStatusLightning>(h, [](const CriticalStatusLightning& e) { return e.zapData->chanceToApplyOrb; });
                    },
                    {{1, 1, 0.3f}, {1, 1, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.upgrade); });

}  // namespace
}  // namespace gloam::testing
