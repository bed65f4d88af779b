/*
 * Checks what weapon upgrades do to the hero's melee, ranged, alternate and special attacks. The
 * parameterised cases pair an upgrade's name with a function that reads numbers off the hero and
 * with the readings expected at successive levels; one shared test body runs them through the
 * fixture. Readings are floats, so ids, counts and flags are converted first. The rule tests that
 * follow choose upgrades by hand to cover what a single table cannot show: upgrades that meet on
 * one slot or stat, and damage that builds up over frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/hero/UserAlternateHookshot.h"
#include "game/hero/UserAmuletHeal.h"
#include "game/hero/UserBoomerangSwordAlternateAttack.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/hero/UserMeleeAttackFireSword.h"
#include "game/hero/UserMeleeAttackLifestealSword.h"
#include "game/hero/UserMeleeAttackStormSword.h"
#include "game/hero/UserRangedAttack.h"
#include "game/hero/UserShotgunAlternateAttack.h"
#include "game/hero/UserSpecialAttack.h"
#include "game/hero/UserSpecialBladestorm.h"
#include "game/hero/UserSpecialBulletTime.h"
#include "tests/game/progression/CatalogueFixture.h"

namespace gloam::testing {
namespace {

using WeaponCase = CatalogueCase;

// An empty slot reads as -1, which cannot be mistaken for id 0, a valid weapon id that several
// rows expect.
float Id(UserAttack* weapon) { return weapon != nullptr ? static_cast<float>(weapon->AttackID) : -1.0f; }

// Finds a weapon by its class within the slot, whether or not it is the active one. The result is
// dereferenced unchecked, so the hero must carry a W in that slot.
template <class W>
W& Of(PlayerAttacksManager& attacks, AttackType slot) {
    return *attacks.GetAttackByClass<W>(slot);
}

// The ranged weapons the hero carries besides the active one take the same settings.
UserRangedAttack& Crossbow(PlayerAttacksManager& attacks) { return *attacks.GetAllRangedAttacks()[1]; }

class UpgradeWeaponCatalogueTest : public CatalogueFixture, public ::testing::WithParamInterface<WeaponCase> {};

// A new upgrade needs no new test body, just another case in a suite below with one row of
// readings per level. The values in a row must stand in the order in which the reading function
// lists them.
TEST_P(UpgradeWeaponCatalogueTest, EachLevelTunesTheWeaponAndAReloadGivesTheSameWeapon) {
    ExpectEachLevelAndAReload(GetParam());
}

// The function at the end of the suite names the tests after their upgrades. GoogleTest needs
// these names to be unique within a suite and alphanumeric, so one upgrade cannot be listed twice
// here.
INSTANTIATE_TEST_SUITE_P(
    Melee, UpgradeWeaponCatalogueTest,
    ::testing::Values(
        // Active sword id, bonus on that sword, pushback, the special effect's chance.
        WeaponCase{"UpgradeMeleeStormSword",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       auto& sword = Of<UserMeleeAttackStormSword>(a, AttackType::Melee);
                       // The id comes from the active slot but the other values from the sword
                       // found by class, so the row shows both that the storm sword was equipped
                       // and that it was the one tuned. The bonus must read 0.1, 0.2, 0.3; levels
                       // that piled up would give 0.1, 0.3, 0.6.
                       return Reading{Id(a.GetActiveMelee()), sword.userDamage.percentageModifierSum, sword._pushbackForceMultiplier,
                                      sword.zapData->chanceToApplyOrb};
                   },
                   {{3, 0.1f, 1, 0.25f}, {3, 0.2f, 1.1f, 0.35f}, {3, 0.3f, 1.2f, 0.45f}}},
        WeaponCase{"UpgradeMeleeFlamingCutlass",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       auto& sword = Of<UserMeleeAttackFireSword>(a, AttackType::Melee);
                       // Burn chance and burn damage are separate settings that both rise with the
                       // level, from 0.3 and 4 to 0.5 and 6, so a level that updated just one of
                       // them fails.
                       return Reading{Id(a.GetActiveMelee()), sword.userDamage.percentageModifierSum, sword._pushbackForceMultiplier,
                                      sword.burnData.chanceToApply, sword.burnData.damagePerInterval};
                   },
                   {{1, 0.1f, 1, 0.3f, 4}, {1, 0.2f, 1.1f, 0.4f, 5}, {1, 0.3f, 1.2f, 0.5f, 6}}},
        WeaponCase{"UpgradeMeleeLifestealSword",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       auto& sword = Of<UserMeleeAttackLifestealSword>(a, AttackType::Melee);
                       return Reading{Id(a.GetActiveMelee()), sword.userDamage.percentageModifierSum, sword.lifestealPercentage};
                   },
                   {{2, 0.05f, 0.1f}, {2, 0.1f, 0.15f}, {2, 0.15f, 0.2f}}},
        // Coin drops and the active sword's damage; the basic sword stays.
        WeaponCase{"UpgradeMeleeGoldenSword",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       // The damage bonus is read from whichever sword is active, since this
                       // upgrade has no sword of its own. Id 0 in both rows confirms that nothing
                       // was swapped in.
                       return Reading{Id(a.GetActiveMelee()), h.coinsColletableDropRate.currentValue(),
                                      a.GetActiveMelee()->userDamage.percentageModifierSum};
                   },
                   {{0, 1.25f, 0.05f}, {0, 1.5f, 0.1f}}},
        // Level 2's pushback is its row's over the sword's own 1, not the product of both rows: the same as
        // after a reload.
        WeaponCase{"UpgradeMeleePowerSlash",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       UserMeleeAttack& sword = *a.GetActiveMelee();
                       // Multiplying the rows would give a pushback of 1.5 × 2 = 3 at level 2,
                       // where 2 is expected. The attack speed is read from the hero rather than
                       // the sword, and as its base value, so a change made through a modifier
                       // would not show up here.
                       return Reading{sword.userDamage.percentageModifierSum, sword._pushbackForceMultiplier, sword._pushbackTimeMultiplier,
                                      sword._meleeRangeMultiplier, sword._meleeAngleMultiplier, h.meleeAttackSpeed.baseValue};
                   },
                   {{0.2f, 1.5f, 1.5f, 1.2f, 1.1f, 0.9f}, {0.35f, 2, 1.75f, 1.35f, 1.2f, 0.85f}}},
        WeaponCase{"UpgradeMeleeTripleSlash",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       UserMeleeAttack& sword = *a.GetActiveMelee();
                       // The last reading is a flag on the hero's animator, not on the sword: the
                       // upgrade has to switch the triple animation on as well as set the numbers.
                       // The slow is negative and grows in size, from -0.5 to -0.6.
                       return Reading{sword._tripleSlashPushbackForceMultiplier, sword._tripleSlashLastHitDamageModifier, sword._tripleSlowBy,
                                      On(h.animator->GetBool(UserMeleeAttack::MeleeTripleBool()))};
                   },
                   {{0.5f, 1.5f, -0.5f, 1}, {0.6f, 1.75f, -0.6f, 1}}}),
    [](const auto& info) { return std::string(info.param.upgrade); });

INSTANTIATE_TEST_SUITE_P(
    Ranged, UpgradeWeaponCatalogueTest,
    ::testing::Values(
        WeaponCase{"UpgradeRangedPiercingBullet",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       // The pierce count is read from the gun in hand and from the crossbow, so
                       // an upgrade that reached only the active weapon would fail on the third
                       // value.
                       return Reading{On(a.GetActiveRanged()->PiercingActive), static_cast<float>(a.GetActiveRanged()->PierceTargets),
                                      static_cast<float>(Crossbow(a).PierceTargets)};
                   },
                   {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}}},
        WeaponCase{"UpgradeRangedPowerBullet", [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager; return Reading{a.GetActiveRanged()->SpeedMultiplier, Crossbow(a).SpeedMultiplier}; },
                   {{1.25f, 1.25f}, {1.5f, 1.5f}}},
        WeaponCase{"UpgradeRangedRicochetBullet",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       UserRangedAttack& gun = *a.GetActiveRanged();
                       // The third level raises just the count, from 1 to 2. Radius and chance are
                       // still compared, so a level-up that reset them would be caught.
                       return Reading{On(gun.RicochetActive), gun.RicochectRadius, gun.RicochetChance, static_cast<float>(gun.RicochetCount)};
                   },
                   {{1, 8, 0.4f, 1}, {1, 10, 0.6f, 1}, {1, 10, 0.6f, 2}}},
        WeaponCase{"UpgradeRangedShrapnelBullet", [](PlayerCharacter& h) {
                       // Just the switch is read, so the three rows are equal; the numbers in the
                       // shrapnel rows are not compared here.
                       PlayerAttacksManager& a = *h.attackManager; return Reading{On(a.GetActiveRanged()->ShrapnelActive)}; },
                   {{1}, {1}, {1}}},
        WeaponCase{"UpgradeRangedTrackingBullet",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager; return Reading{On(a.GetActiveRanged()->TrackingActive), a.GetActiveRanged()->MaxTrackingAngle}; },
                   {{1, 4}, {1, 7}, {1, 10}}},
        WeaponCase{"UpgradeRangedModesExplosiveShot", [](PlayerCharacter& h) {
                       // A firing mode shows as a different active gun, so the id is the whole
                       // reading: 2 for this one and 1 for the splinter shot below.
                       PlayerAttacksManager& a = *h.attackManager; return Reading{Id(a.GetActiveRanged())}; }, {{2}}},
        WeaponCase{"UpgradeRangedModesSplinterShot", [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager; return Reading{Id(a.GetActiveRanged())}; }, {{1}}}),
    [](const auto& info) { return std::string(info.param.upgrade); });

INSTANTIATE_TEST_SUITE_P(
    AlternateAndSpecial, UpgradeWeaponCatalogueTest,
    ::testing::Values(
        WeaponCase{"UpgradeAlternateBoomerangSword",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       auto& boomerang = Of<UserBoomerangSwordAlternateAttack>(a, AttackType::Alternate);
                       // Id 1 is the boomerang, which this upgrade makes the active alternate
                       // attack.
                       return Reading{Id(a.GetActiveAlternate()), boomerang.maxDistance, boomerang.AoE, boomerang.stayScaling.damageMultiplier};
                   },
                   {{1, 9, 3, 0.5f}, {1, 11, 3.5f, 0.6f}}},
        WeaponCase{"UpgradeAlternateBoomerangSwordBounce",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       auto& boomerang = Of<UserBoomerangSwordAlternateAttack>(a, AttackType::Alternate);
                       // The active id stays 0 here although the boomerang is 1: this upgrade
                       // tunes the boomerang without equipping it. Looking the weapon up by class
                       // is what makes its settings readable while it is not active.
                       return Reading{Id(a.GetActiveAlternate()), static_cast<float>(boomerang.bounceCount), boomerang.bounceAoE};
                   },
                   {{0, 1, 15}, {0, 2, 15}}},
        WeaponCase{"UpgradeAlternateHookshot",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       auto& hook = Of<UserAlternateHookshot>(a, AttackType::Alternate);
                       // This upgrade works on the two penalty members of the base damage rather
                       // than on a modifier, so the modifier sum would not reveal it.
                       return Reading{Id(a.GetActiveAlternate()), hook.userDamage.baseValue.mulPenalty, hook.userDamage.baseValue.valPenalty};
                   },
                   {{2, 1, 0}, {2, 1.25f, 2}}},
        WeaponCase{"UpgradeAlternateHookshotDistanceDragDamage",
                   [](PlayerCharacter& h) {
                       // This shows only that a drag handler is attached, at both levels. What the
                       // handler deals is measured by the dragging hook test further down.
                       PlayerAttacksManager& a = *h.attackManager; return Reading{On(static_cast<bool>(Of<UserAlternateHookshot>(a, AttackType::Alternate).onDragTick))}; },
                   {{1}, {1}}},
        // The shotgun's bonus and one burn effect under the title, at every level.
        WeaponCase{"UpgradeAlternateFlamingShotgun",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       auto& shotgun = Of<UserShotgunAlternateAttack>(a, AttackType::Alternate);
                       // The effects are keyed by title. If level 2 left the first level's effect
                       // behind under another key, the size would be 2, and the count on the title
                       // shows that the one remaining entry is the right one.
                       return Reading{shotgun.userDamage.percentageModifierSum, static_cast<float>(shotgun.AdditionalHitEffects.size()),
                                      static_cast<float>(shotgun.AdditionalHitEffects.count("Dragon's Breath"))};
                   },
                   {{0.1f, 1, 1}, {0.2f, 1, 1}}},
        WeaponCase{"UpgradeSpecialBladestorm",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       auto& blades = Of<UserSpecialBladestorm>(a, AttackType::Special);
                       // Both ends of the damage cap are compared but only the upper end of the
                       // proc chance cap, so a change to its lower end goes unnoticed by this
                       // case.
                       return Reading{Id(a.GetActiveSpecial()), blades.damageScalingCap.x, blades.damageScalingCap.y, blades.procChanceScalingCap.y};
                   },
                   {{0, 0.5f, 0.8f, 1}, {0, 0.6f, 1, 1.2f}}},
        WeaponCase{"UpgradeSpecialBulletTime",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager;
                       auto& bulletTime = Of<UserSpecialBulletTime>(a, AttackType::Special);
                       // The levels move in opposite directions: the cone widens from 30 to 40
                       // while the interval shortens from 1 to 0.8.
                       return Reading{Id(a.GetActiveSpecial()), bulletTime.coneAngle, bulletTime.tickInterval};
                   },
                   {{2, 30, 1}, {2, 40, 0.8f}}},
        WeaponCase{"UpgradeSpecialAmuletIncreasedHealing",
                   [](PlayerCharacter& h) {
                       PlayerAttacksManager& a = *h.attackManager; return Reading{Id(a.GetActiveSpecial()), Of<UserAmuletHeal>(a, AttackType::Special).healPerTick}; },
                   {{1, 12}, {1, 15}, {1, 18}}}),
    [](const auto& info) { return std::string(info.param.upgrade); });

class UpgradeWeaponRulesTest : public CatalogueFixture {};

// The boomerang took the alternate slot; a loaded run that owns both puts the flames on the shotgun for when
// it comes back, instead of treating the boomerang as a shotgun.
TEST_F(UpgradeWeaponRulesTest, TheFlamingShotgunGoesOnTheShotgunWhicheverAlternateIsActive) {
    // The order matters: with the boomerang chosen first, the flames arrive while the shotgun is
    // not the active alternate.
    Choose("UpgradeAlternateBoomerangSword", 1);
    Choose("UpgradeAlternateFlamingShotgun", 1);
    EXPECT_EQ(Attacks().GetActiveAlternate()->AttackID, 1);
    auto& shotgun = Of<UserShotgunAlternateAttack>(Attacks(), AttackType::Alternate);
    EXPECT_EQ(shotgun.AdditionalHitEffects.size(), 1u);
    EXPECT_FLOAT_EQ(shotgun.userDamage.percentageModifierSum, 0.1f);
    // An upgrade applied to the active slot instead of to the shotgun would have left its damage
    // modifier here.
    EXPECT_EQ(Of<UserBoomerangSwordAlternateAttack>(Attacks(), AttackType::Alternate).userDamage.modifiers.size(), 0u);
}

// Modifiers of two upgrades on one stat stay apart at every level-up, and one from another source whose name
// merely shares a word is left alone.
TEST_F(UpgradeWeaponRulesTest, ALevelUpReplacesOnlyItsOwnModifierOnASharedStat) {
    UserMeleeAttack& sword = *Attacks().GetActiveMelee();
    sword.userDamage.AddModifier(std::make_shared<StatModifier>("Slash Training", 0.5f, ModifierType::Percentage, ModifierDuration::Temporary));
    Choose("UpgradeMeleeGoldenSword", 1);
    Choose("UpgradeMeleePowerSlash", 1);
    Choose("UpgradeMeleeGoldenSword", 2);
    Choose("UpgradeMeleePowerSlash", 2);
    std::vector<std::string> names;
    for (const auto& modifier : sword.userDamage.modifiers) names.push_back(modifier->name);
    // Five modifiers were added in all and three remain, because the two second levels took the
    // place of the first ones. The comparison also fixes their order.
    EXPECT_EQ(names, (std::vector<std::string>{"Slash Training", "Golden Sword II", "Power Slash II"}));
    // The sum is 0.95. Leftover first-level bonuses of 0.05 and 0.2 would make it 1.2. The
    // tolerance allows for float rounding.
    EXPECT_NEAR(sword.userDamage.percentageModifierSum, 0.5f + 0.1f + 0.35f, 1e-6f);
}

// Every tickInterval of dragging deals damage for the distance covered since the last tick; the step of the
// frame that ticks counts toward the next.
TEST_F(UpgradeWeaponRulesTest, TheDraggingHookHurtsForTheDistanceOfEachTick) {
    // Works on a clone, so that setting the level does not change the loaded asset that others may
    // share.
    auto card = engine::DataAsset::Clone(*Asset<UpgradeData>("assets/upgrades/UpgradeAlternateHookshotDistanceDragDamage"));
    card->currentLevel = 1;
    upgrades->ChooseUpgrade(card);
    auto& hook = Of<UserAlternateHookshot>(Attacks(), AttackType::Alternate);
    engine::GameObject& dummy = engine::Instantiate(app().GetService<engine::AssetDatabase>().LoadPrefab("prefabs/TrainingDummy"));
    dummy.transform().SetPosition({0, 0, 6});
    StepFrames(1);
    auto& enemy = *dummy.GetComponent<Character>();
    // Read after the dummy's first frame, so that the losses below start from hit points that are
    // already set up.
    const float full = enemy.hitPoints.currentValue();
    std::vector<float> lost;
    for (int frame = 1; frame <= 8; ++frame) {
        StepFrames(1, 0.025f);
        // The handler is called by hand with a fixed step of 0.5 m, so the hook need not be
        // thrown. Time advances first, which is why the fourth call is the one that reaches 0.1 s.
        hook.onDragTick(Hero(), enemy, 0.5f);
        // Stores the total lost so far, not the loss of this frame: the second tick's 2 on top of
        // 1.5 gives the final 3.5.
        lost.push_back(full - enemy.hitPoints.currentValue());
    }
    // Ticks of 0.1 s on frames of 0.025 s: the 4th frame deals for the 1.5 m of frames 1 to 3 (15 × 0.1),
    // the 8th for the 2 m of frames 4 to 7.
    EXPECT_EQ(lost, (std::vector<float>{0, 0, 0, 1.5f, 1.5f, 1.5f, 1.5f, 3.5f}));
}

}  // namespace
}  // namespace gloam::testing
