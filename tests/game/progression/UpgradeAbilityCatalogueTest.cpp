/*
 * Checks what the ability upgrades do to the hero at each level. A table row pairs an upgrade's
 * name with a function that reads numbers off the hero and with the readings expected, one list
 * per level. The templates at the top do the reading for abilities that share a shape, and the
 * fixture applies the levels and repeats the check after a reload. A last test covers how orbital
 * upgrades displace one another, which depends on the order in which they are applied.
 */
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
#include "game/hero/BombardmentOrbital.h"
#include "game/hero/CriticalEvasionAbility.h"
#include "game/hero/CriticalStatusAbility.h"
#include "game/hero/FieryBombardmentOrbital.h"
#include "game/hero/FireOrbital.h"
#include "game/hero/FrenzyCriticalStrikeAbility.h"
#include "game/hero/FrenzyMoveSpeedAbility.h"
#include "game/hero/GhostSummonCriticalAbility.h"
#include "game/hero/GhostSummonKillSpreeAbility.h"
#include "game/hero/GhostSummonTakeDamageAbility.h"
#include "game/hero/HeroInvulnerabilityShield.h"
#include "game/hero/KillStreakAbility.h"
#include "game/hero/KillStreakBonus.h"
#include "game/hero/LifestealOrbital.h"
#include "game/hero/LongShot.h"
#include "game/hero/OrbitalAbility.h"
#include "game/hero/Revenge.h"
#include "game/hero/StormOrbital.h"
#include "game/hero/SwordSpecialistAbility.h"
#include "game/hero/TapAttackSpecialistAbility.h"
#include "game/hero/UserRangedAttackNStrikeRockets.h"
#include "tests/game/progression/CatalogueFixture.h"

namespace gloam::testing {
namespace {

using AbilityCase = CatalogueCase;

template <class A>
float Active(PlayerCharacter& hero) {
    A* ability = hero.GetAbility<A>();
    return ability != nullptr ? On(ability->isActive.Value()) : -1.0f;
}

// Reads the value of the single kill-streak bonus. A missing ability, no bonus or more than one
// gives -1, which matches no row, so a level-up that added a second bonus instead of raising the
// first would fail.
float StreakBonus(PlayerCharacter& hero) {
    auto* streak = hero.GetAbility<KillStreakAbility>();
    if (streak == nullptr || streak->_abilityBonuses.size() != 1) return -1.0f;
    return streak->_abilityBonuses[0]->abilityModifier->value;
}

template <class Effect>
Reading Status(PlayerCharacter& hero, float (*chance)(const Effect&)) {
    auto* status = hero.GetAbility<CriticalStatusAbility>();
    // Counting the matches exposes a level-up or reload that appends a duplicate effect: the rows
    // expect exactly 1. The chance reported is that of the last match, and stays -1 if there is
    // none.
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
    // The ability is used without a null check, so the upgrade must have been applied before this
    // reads the hero.
    A* ability = hero.GetAbility<A>();
    return {On(ability->isActive.Value()), ability->_initialModifierValue, static_cast<float>(ability->_attackType)};
}

template <class K>
std::vector<K*> Ring(PlayerCharacter& hero) {
    std::vector<K*> kind;
    // The OrbitalAbility itself must exist, even where the ring is expected to hold nothing of the
    // kind. The list's order is kept, which Orbitals relies on when it takes the first.
    for (const auto& orbital : hero.GetAbility<OrbitalAbility>()->orbitals) {
        // Casting a null pointer gives null, so an emptied reference is skipped along with
        // orbitals of other kinds.
        if (auto* same = dynamic_cast<K*>(orbital.Get())) kind.push_back(same);
    }
    return kind;
}

// How many orbitals of the kind circle the hero, what the first hits for, and one value of its kind.
template <class K>
Reading Orbitals(PlayerCharacter& hero, float (*value)(const K&)) {
    std::vector<K*> kind = Ring<K>(hero);
    // A lone 0 stands for no orbital of the kind, and returning here keeps kind[0] below from
    // reading an empty vector.
    if (kind.empty()) return {0};
    return {static_cast<float>(kind.size()), kind[0]->damagePerHit, value(*kind[0])};
}

template <class A>
Reading Ghost(PlayerCharacter& hero) {
    // Looks through the hero's children too, as the summon need not sit on the hero's own object.
    A* summon = hero.gameObject().GetComponentInChildren<A>();
    if (summon == nullptr || summon->LevelData == nullptr) return {0};
    // The first number confirms that the summon belongs to this hero. For the row {1, 5, 6, 3, 5},
    // the rest are a duration of 5, a damage of 6 and distances from 3 to 5.
    return {On(summon->Summoner.Get() == &hero), summon->LevelData->summonDuration,
            summon->LevelData->damageStat.baseValue.singleValue, summon->_minDist, summon->_maxDist};
}

class UpgradeAbilityCatalogueTest : public CatalogueFixture, public ::testing::WithParamInterface<AbilityCase> {};

TEST_P(UpgradeAbilityCatalogueTest, EachLevelSwitchesOnAndTunesItsAbilityAndAReloadDoesTheSame) {
    // The number of expected lists in the row is the number of levels covered, so an upgrade with
    // a new level needs another list.
    ExpectEachLevelAndAReload(GetParam());
}

// The kill-streak rows share one reader that sees the bonus's value but not which stat it
// modifies, so they would not notice two of these upgrades being swapped.
INSTANTIATE_TEST_SUITE_P(
    StatsAndStreaks, UpgradeAbilityCatalogueTest,
    ::testing::Values(
        AbilityCase{"UpgradeRevengeLifesteal",
                    [](PlayerCharacter& h) {
                        Revenge& r = *h.GetAbility<Revenge>();
                        // The trailing 0 checks that the lifesteal upgrade leaves the attack-speed
                        // boost off, since both upgrades work on the same Revenge ability.
                        return Reading{On(r.enabled()), On(r._lifestealActive), r.LifestealMultiplier, On(r._attackSpeedBoostActive)};
                    },
                    {{1, 1, 0.2f, 0}, {1, 1, 0.35f, 0}}},
        AbilityCase{"UpgradeRevengeAttackSpeed",
                    [](PlayerCharacter& h) {
                        Revenge& r = *h.GetAbility<Revenge>();
                        // The percentage and the modifier's value are stored separately. Reading
                        // both, 0.2 and then 0.3, catches a level-up that updates one and leaves
                        // the other stale.
                        return Reading{On(r.enabled()), On(r._attackSpeedBoostActive), r._attackSpeedBoostPercentage, r._attackSpeedModifier->value};
                    },
                    {{1, 1, 0.2f, 0.2f}, {1, 1, 0.3f, 0.3f}}},
        AbilityCase{"UpgradeCriticalEvasion", [](PlayerCharacter& h) { return Reading{Active<CriticalEvasionAbility>(h)}; }, {{1}}},
        AbilityCase{"UpgradeFrenzyCriticalStrike", [](PlayerCharacter& h) { return Reading{Active<FrenzyCriticalStrikeAbility>(h)}; }, {{1}}},
        AbilityCase{"UpgradeFrenzyMoveSpeed",
                    [](PlayerCharacter& h) {
                        FrenzyMoveSpeedAbility& f = *h.GetAbility<FrenzyMoveSpeedAbility>();
                        // From level one to two the duration goes from 2 to 3 and the modifier
                        // from 0.2 to 0.3.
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
                        // The multiplier grows from 0.5 to 0.75 while the offset must stay at 5 on
                        // both levels.
                        return Reading{On(l.isActive.Value()), l.distanceAsDamageMultiplier, l.distanceRemapOffset};
                    },
                    {{1, 0.5f, 5}, {1, 0.75f, 5}}},
        AbilityCase{"UpgradeNStrikeSharkTeeth",
                    [](PlayerCharacter& h) { return Reading{On(h.GetComponent<AbilityOnAttacksManager>()->activeAbility() != nullptr)}; },
                    {{1}, {1}, {1}}},
        AbilityCase{"UpgradeNStrikeRockets",
                    [](PlayerCharacter& h) {
                        // The rocket values live on the ranged attack and not on an ability, so
                        // the hero must hold an attack of this class by the time the reader runs.
                        // Level two raises the count from 3 to 5 and the radius from 3 to 3.5.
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
                        // The lambda captures nothing, which lets it convert to the plain function
                        // pointer that Status takes; a capturing one would not compile.
                        return Status<CriticalStatusFire>(h, [](const CriticalStatusFire& e) { return e.burnData.chanceToApply; });
                    },
                    {{1, 1, 0.3f}, {1, 1, 0.5f}}},
        AbilityCase{"UpgradeCriticalStatusLightning",
                    [](PlayerCharacter& h) {
                        return Status<CriticalStatusLightning>(h, [](const CriticalStatusLightning& e) { return e.zapData->chanceToApplyOrb; });
                    },
                    {{1, 1, 0.3f}, {1, 1, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.upgrade); });

INSTANTIATE_TEST_SUITE_P(
    ShieldsOrbitalsAndGhosts, UpgradeAbilityCatalogueTest,
    ::testing::Values(
        AbilityCase{"UpgradeInvulnerabilityShield",
                    [](PlayerCharacter& h) {
                        HeroInvulnerabilityShield& s = *h.GetComponent<HeroInvulnerabilityShield>();
                        // A higher level shortens the interval from 8 to 7 and lengthens the
                        // duration from 2 to 2.5, so the two numbers move in opposite directions.
                        return Reading{On(s.isActive()), s.interval, s.duration};
                    },
                    {{1, 8, 2}, {1, 7, 2.5f}}},
        // As many orbitals of the kind as the level, the old ones kept and tuned again.
        AbilityCase{"UpgradeFireOrbitals",
                    [](PlayerCharacter& h) {
                        // At level two the row reads {2, 10, 4}: two orbitals, with the first
                        // hitting for 10 and burning for 4. Because the first is the one
                        // inspected, values left from level one, 8 and 3, would fail.
                        return Orbitals<FireOrbital>(h, [](const FireOrbital& o) { return o.burnData.damagePerInterval; });
                    },
                    {{1, 8, 3}, {2, 10, 4}, {3, 12, 5}}},
        AbilityCase{"UpgradeLifestealOrbitals",
                    [](PlayerCharacter& h) {
                        return Orbitals<LifestealOrbital>(h, [](const LifestealOrbital& o) { return o.lifestealPercentage; });
                    },
                    {{1, 8, 0.25f}, {2, 10, 0.3f}, {3, 12, 0.35f}}},
        AbilityCase{"UpgradeStormOrbitals",
                    [](PlayerCharacter& h) {
                        // The forked damage rises by 5 a level, from 20 to 30, separately from the
                        // 8, 10 and 12 dealt per hit.
                        return Orbitals<StormOrbital>(h, [](const StormOrbital& o) { return o.forkedLightningDamage; });
                    },
                    {{1, 8, 20}, {2, 10, 25}, {3, 12, 30}}},
        AbilityCase{"UpgradeBombardment",
                    [](PlayerCharacter& h) {
                        return Orbitals<BombardmentOrbital>(h, [](const BombardmentOrbital& o) {
                            // Readings are floats, so the count is converted; levels one and two
                            // expect 1 and 2 projectiles per enemy.
                            return static_cast<float>(o.ProjectileCountPerEnemy);
                        });
                    },
                    {{1, 15, 1}, {2, 18, 2}}},
        AbilityCase{"UpgradeFieryBombardment",
                    [](PlayerCharacter& h) {
                        return Orbitals<FieryBombardmentOrbital>(h, [](const FieryBombardmentOrbital& o) {
                            return o.burnData.damagePerInterval;
                        });
                    },
                    {{1, 12, 4}, {2, 15, 5}}},
        AbilityCase{"UpgradeGhostSummonCritical", Ghost<GhostSummonCriticalAbility>, {{1, 5, 6, 3, 5}, {1, 6, 9, 3, 5}}},
        AbilityCase{"UpgradeGhostSummonKillSpree", Ghost<GhostSummonKillSpreeAbility>, {{1, 5, 6, 3, 5}, {1, 6, 9, 3, 5}}},
        AbilityCase{"UpgradeGhostSummonTakeDamage", Ghost<GhostSummonTakeDamageAbility>, {{1, 5, 6, 3, 5}, {1, 6, 9, 3, 5}}}),
    [](const auto& info) { return std::string(info.param.upgrade); });

// A bombardment takes every orbital's place; the fire orbitals come back, at their level, once their own
// upgrade is applied after it, and a reload applies the owned list in order.
using UpgradeCompanionTest = CatalogueFixture;

TEST_F(UpgradeCompanionTest, ABombardmentReplacesTheOrbitalsUntilTheirUpgradeIsAppliedAgain) {
    Choose("UpgradeFireOrbitals", 2);
    // An assertion, because the zero expected after the bombardment proves nothing unless fire
    // orbitals were there first.
    ASSERT_EQ(Ring<FireOrbital>(Hero()).size(), 2u);
    Choose("UpgradeBombardment", 1);
    EXPECT_EQ(Ring<FireOrbital>(Hero()).size(), 0u);
    // A total of 1 shows that the bombardment is alone in the ring, with no orbital of another
    // kind left over.
    EXPECT_EQ(Hero().GetAbility<OrbitalAbility>()->orbitals.size(), 1u);
    Choose("UpgradeFireOrbitals", 3);
    // Three fire orbitals now circle beside the bombardment, which is kept: applying the fire
    // upgrade later adds to the ring and does not clear it.
    EXPECT_EQ(Ring<FireOrbital>(Hero()).size(), 3u);
    EXPECT_EQ(Ring<BombardmentOrbital>(Hero()).size(), 1u);
    // The fire upgrade was chosen first and keeps that place in the owned list even after its
    // level-up. The reload therefore applies fire and then the bombardment, which clears the three
    // fire orbitals again.
    Reload();
    EXPECT_EQ(Ring<FireOrbital>(Hero()).size(), 0u) << "the bombardment comes later in the owned list";
    EXPECT_EQ(Ring<BombardmentOrbital>(Hero()).size(), 1u);
}

}  // namespace
}  // namespace gloam::testing
