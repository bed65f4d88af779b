/*
 * Registers the progression classes with the engine's reflection in a single function that takes
 * no arguments and has no branches. Its lines sort the classes into three kinds, one macro per
 * kind: assets, components and a record. The includes above supply the class declarations that the
 * macros name, so the two lists have to be kept in step. What a registered class exposes is
 * decided elsewhere, in its own Reflect.
 */
#include "game/progression/ProgressionClasses.h"

#include "engine/assets/Reflection.h"
#include "game/progression/PriceTag.h"
#include "game/progression/PurchaseRegion.h"
#include "game/progression/Shop.h"
#include "game/progression/ActConfig.h"
#include "game/progression/ActData.h"
#include "game/progression/ActManager.h"
#include "game/progression/ArmorOrbRewardData.h"
#include "game/progression/AttackSpeedOrbRewardData.h"
#include "game/progression/CoinsRewardData.h"
#include "game/progression/CompletedOtherActRequirement.h"
#include "game/progression/CriticalChanceOrbRewardData.h"
#include "game/progression/DodgeChanceOrbRewardData.h"
#include "game/progression/EnergyRecoverRewardData.h"
#include "game/progression/GenericRequirement.h"
#include "game/progression/HPHealRewardData.h"
#include "game/progression/LevelProgressData.h"
#include "game/progression/MaxEnergyBarOrbRewardData.h"
#include "game/progression/MaxHealthOrbRewardData.h"
#include "game/progression/MeleeDamageOrbRewardData.h"
#include "game/progression/MovementSpeedOrbRewardData.h"
#include "game/progression/OrbDropTable.h"
#include "game/progression/PlayerState.h"
#include "game/progression/QuestCollectXCoinsData.h"
#include "game/progression/QuestDestroyXBoxesData.h"
#include "game/progression/QuestManager.h"
#include "game/progression/QuestOpenXChestsData.h"
#include "game/progression/QuestXKillsUsingAttackTypeData.h"
#include "game/progression/RangedDamageOrbRewardData.h"
#include "game/progression/RewardDropTable.h"
#include "game/progression/RewardOrb.h"
#include "game/progression/SpecialDamageOrbRewardData.h"
#include "game/progression/SpecificPowerUpRewardData.h"
#include "game/progression/SpecificUpgradesTable.h"
#include "game/progression/TechTreeUpgradesTable.h"
#include "game/progression/UpgradeAlternateAttackRefund.h"
#include "game/progression/UpgradeAlternateBoomerangSword.h"
#include "game/progression/UpgradeAlternateBoomerangSwordBounce.h"
#include "game/progression/UpgradeAlternateFlamingShotgun.h"
#include "game/progression/UpgradeAlternateHookshot.h"
#include "game/progression/UpgradeAlternateHookshotDistanceDragDamage.h"
#include "game/progression/UpgradeCache.h"
#include "game/progression/UpgradeCriticalEvasion.h"
#include "game/progression/UpgradeCriticalStatusFire.h"
#include "game/progression/UpgradeCriticalStatusLightning.h"
#include "game/progression/UpgradeFrenzyCriticalStrike.h"
#include "game/progression/UpgradeFrenzyMoveSpeed.h"
#include "game/progression/UpgradeKillStreakAbilityPower.h"
#include "game/progression/UpgradeKillStreakAttackSpeed.h"
#include "game/progression/UpgradeKillStreakCriticalStrike.h"
#include "game/progression/UpgradeKillStreakDodgeChance.h"
#include "game/progression/UpgradeKillStreakRangedPower.h"
#include "game/progression/UpgradeMeleeFlamingCutlass.h"
#include "game/progression/UpgradeMeleeGoldenSword.h"
#include "game/progression/UpgradeMeleeLifestealSword.h"
#include "game/progression/UpgradeMeleePowerSlash.h"
#include "game/progression/UpgradeMeleeStormSword.h"
#include "game/progression/UpgradeMeleeTripleSlash.h"
#include "game/progression/UpgradeNStrikeRockets.h"
#include "game/progression/UpgradeNStrikeSharkTeeth.h"
#include "game/progression/UpgradeNStrikeShotgun.h"
#include "game/progression/UpgradeOrbMultipleChoiceRewardData.h"
#include "game/progression/UpgradeOrbRewardData.h"
#include "game/progression/UpgradeRangedAutoShotgun.h"
#include "game/progression/UpgradeRangedLongShot.h"
#include "game/progression/UpgradeRangedModesExplosiveShot.h"
#include "game/progression/UpgradeRangedModesSplinterShot.h"
#include "game/progression/UpgradeRangedPiercingBullet.h"
#include "game/progression/UpgradeRangedPowerBullet.h"
#include "game/progression/UpgradeRangedRicochetBullet.h"
#include "game/progression/UpgradeRangedShrapnelBullet.h"
#include "game/progression/UpgradeRangedTrackingBullet.h"
#include "game/progression/UpgradeRevengeAttackSpeed.h"
#include "game/progression/UpgradeRevengeLifesteal.h"
#include "game/progression/UpgradeRoomClearCriticalStrike.h"
#include "game/progression/UpgradeRoomClearDamageBoost.h"
#include "game/progression/UpgradeRoomClearHealing.h"
#include "game/progression/UpgradeSpecialAmuletEvasion.h"
#include "game/progression/UpgradeSpecialAmuletIncreasedHealing.h"
#include "game/progression/UpgradeSpecialBladestorm.h"
#include "game/progression/UpgradeSpecialBulletTime.h"
#include "game/progression/UpgradeStatsBonusCoins.h"
#include "game/progression/UpgradeStatsCriticalMultiplier.h"
#include "game/progression/UpgradeStatsEnergyRecoverRate.h"
#include "game/progression/UpgradeStatsHealthDropMultiplier.h"
#include "game/progression/UpgradeStatsMaxEnergy.h"
#include "game/progression/UpgradeStatsPickupRange.h"
#include "game/progression/UpgradeStatsTrapDamageReduction.h"
#include "game/progression/UpgradeStatsXpGainMultiplier.h"
#include "game/progression/UpgradeSwordSpecialist.h"
#include "game/progression/UpgradeSystem.h"
#include "game/progression/UpgradeTapAttackSpecialist.h"
#include "game/progression/UpgradeBombardment.h"
#include "game/progression/UpgradeBubbleShieldOnRoomStart.h"
#include "game/progression/UpgradeFieryBombardment.h"
#include "game/progression/UpgradeFireOrbitals.h"
#include "game/progression/UpgradeGhostSummonCritical.h"
#include "game/progression/UpgradeGhostSummonKillSpree.h"
#include "game/progression/UpgradeGhostSummonTakeDamage.h"
#include "game/progression/UpgradeInvulnerabilityShield.h"
#include "game/progression/UpgradeLifestealOrbitals.h"
#include "game/progression/UpgradeStormOrbitals.h"
#include "game/progression/UpgradesTable.h"
#include "game/progression/ActSessionState.h"
#include "game/progression/PlaythroughTracker.h"

namespace gloam {

// A new class needs its declaration among the includes and one line here, with the macro that fits
// its kind. OrbDropTable, shared data outside the scene, is an asset; PlayerState, whose Reflect
// names Behaviour as its base, is a component. The list is alphabetical only within runs, so
// search for the name before adding a line: no class is listed twice.
void RegisterProgressionClasses() {
    GLOAM_REGISTER_ASSET(ActConfig);
    // OrbRewardData has no line in this function. Its BonusStat returns none, so used directly it
    // would show a value but apply no modifier. A class derived from it needs a line under its own
    // name.
    GLOAM_REGISTER_ASSET(ArmorOrbRewardData);
    GLOAM_REGISTER_ASSET(AttackSpeedOrbRewardData);
    GLOAM_REGISTER_ASSET(CoinsRewardData);
    // This class has no header of its own name among the includes, and neither have
    // HeroLevelReachedRequirement, PermaBlockedRequirement and TotalStarsCollectedRequirement.
    // Their declarations arrive through another header, so an include that seems to serve a single
    // line may be carrying several.
    GLOAM_REGISTER_ASSET(ComingSoonRequirement);
    GLOAM_REGISTER_ASSET(CompletedOtherActRequirement);
    GLOAM_REGISTER_ASSET(CriticalChanceOrbRewardData);
    GLOAM_REGISTER_ASSET(DodgeChanceOrbRewardData);
    GLOAM_REGISTER_ASSET(EnergyRecoverRewardData);
    GLOAM_REGISTER_ASSET(GenericRequirement);
    GLOAM_REGISTER_ASSET(HPHealRewardData);
    GLOAM_REGISTER_ASSET(HeroLevelReachedRequirement);
    GLOAM_REGISTER_ASSET(MaxEnergyBarOrbRewardData);
    GLOAM_REGISTER_ASSET(MaxHealthOrbRewardData);
    GLOAM_REGISTER_ASSET(MeleeDamageOrbRewardData);
    GLOAM_REGISTER_ASSET(MovementSpeedOrbRewardData);
    // Its Reflect names a single field, "orbs", the weighted collection that DrawOrb reads.
    GLOAM_REGISTER_ASSET(OrbDropTable);
    GLOAM_REGISTER_ASSET(PermaBlockedRequirement);
    GLOAM_REGISTER_ASSET(RangedDamageOrbRewardData);
    GLOAM_REGISTER_ASSET(RewardDropTable);
    GLOAM_REGISTER_ASSET(SpecialDamageOrbRewardData);
    GLOAM_REGISTER_ASSET(SpecificPowerUpRewardData);
    GLOAM_REGISTER_ASSET(SpecificUpgradesTable);
    // PlayerState keeps a shared pointer to one of these as pendingTechTreeTable and names that
    // field in its own Reflect.
    GLOAM_REGISTER_ASSET(TechTreeUpgradesTable);
    GLOAM_REGISTER_ASSET(TotalStarsCollectedRequirement);
    // A few upgrades sit in this first run, away from the long upgrade runs further down. Look in
    // both places before deciding that an upgrade is not registered.
    GLOAM_REGISTER_ASSET(UpgradeMeleePowerSlash);
    GLOAM_REGISTER_ASSET(UpgradeOrbMultipleChoiceRewardData);
    GLOAM_REGISTER_ASSET(UpgradeOrbRewardData);
    GLOAM_REGISTER_ASSET(UpgradeRangedShrapnelBullet);
    GLOAM_REGISTER_ASSET(UpgradeRangedTrackingBullet);
    GLOAM_REGISTER_ASSET(UpgradesTable);
    // The components come in two runs of six: this one, up to UpgradeSystem, and another from
    // QuestManager to the end. UpgradeCache and UpgradeSystem belong here despite their prefix,
    // which they share with many assets.
    GLOAM_REGISTER_COMPONENT(ActManager);
    GLOAM_REGISTER_COMPONENT(LevelProgressData);
    // Reflect exposes the upgrades and the pending table but not the wallet. Coins, keys and the
    // kill streak are filled by ApplyRunRecord and the lives by Start, so registration alone does
    // not bring them back.
    GLOAM_REGISTER_COMPONENT(PlayerState);
    GLOAM_REGISTER_COMPONENT(RewardOrb);
    GLOAM_REGISTER_COMPONENT(UpgradeCache);
    GLOAM_REGISTER_COMPONENT(UpgradeSystem);
    // The only class here registered as a record, being neither an asset nor a component.
    GLOAM_REGISTER_RECORD(ActData);
    // These are the quest assets. Quest, which carries the progress and the completed flag, has no
    // line here; its saved values come in through Quest::Set.
    GLOAM_REGISTER_ASSET(QuestCollectXCoinsData);
    GLOAM_REGISTER_ASSET(QuestDestroyXBoxesData);
    GLOAM_REGISTER_ASSET(QuestOpenXChestsData);
    GLOAM_REGISTER_ASSET(QuestXKillsUsingAttackTypeData);
    // From here to UpgradeStormOrbitals the lines are all upgrade assets. PlayerState holds
    // run-time copies of upgrade assets, in its active list and in the pending offer.
    GLOAM_REGISTER_ASSET(UpgradeAlternateBoomerangSword);
    GLOAM_REGISTER_ASSET(UpgradeAlternateBoomerangSwordBounce);
    GLOAM_REGISTER_ASSET(UpgradeAlternateFlamingShotgun);
    GLOAM_REGISTER_ASSET(UpgradeAlternateHookshot);
    GLOAM_REGISTER_ASSET(UpgradeAlternateHookshotDistanceDragDamage);
    GLOAM_REGISTER_ASSET(UpgradeMeleeFlamingCutlass);
    GLOAM_REGISTER_ASSET(UpgradeMeleeGoldenSword);
    GLOAM_REGISTER_ASSET(UpgradeMeleeLifestealSword);
    GLOAM_REGISTER_ASSET(UpgradeMeleeStormSword);
    GLOAM_REGISTER_ASSET(UpgradeMeleeTripleSlash);
    GLOAM_REGISTER_ASSET(UpgradeRangedAutoShotgun);
    GLOAM_REGISTER_ASSET(UpgradeRangedModesExplosiveShot);
    GLOAM_REGISTER_ASSET(UpgradeRangedModesSplinterShot);
    GLOAM_REGISTER_ASSET(UpgradeRangedPiercingBullet);
    GLOAM_REGISTER_ASSET(UpgradeRangedPowerBullet);
    GLOAM_REGISTER_ASSET(UpgradeRangedRicochetBullet);
    GLOAM_REGISTER_ASSET(UpgradeRoomClearCriticalStrike);
    GLOAM_REGISTER_ASSET(UpgradeRoomClearDamageBoost);
    GLOAM_REGISTER_ASSET(UpgradeRoomClearHealing);
    GLOAM_REGISTER_ASSET(UpgradeSpecialAmuletIncreasedHealing);
    GLOAM_REGISTER_ASSET(UpgradeSpecialBladestorm);
    GLOAM_REGISTER_ASSET(UpgradeSpecialBulletTime);
    GLOAM_REGISTER_ASSET(UpgradeStatsBonusCoins);
    GLOAM_REGISTER_ASSET(UpgradeStatsCriticalMultiplier);
    GLOAM_REGISTER_ASSET(UpgradeStatsEnergyRecoverRate);
    GLOAM_REGISTER_ASSET(UpgradeStatsHealthDropMultiplier);
    GLOAM_REGISTER_ASSET(UpgradeStatsMaxEnergy);
    GLOAM_REGISTER_ASSET(UpgradeStatsPickupRange);
    GLOAM_REGISTER_ASSET(UpgradeStatsTrapDamageReduction);
    GLOAM_REGISTER_ASSET(UpgradeStatsXpGainMultiplier);
    // The alphabet starts over here. Related names can therefore lie in different runs:
    // UpgradeSpecialAmuletEvasion is in this one, UpgradeSpecialAmuletIncreasedHealing in the one
    // before.
    GLOAM_REGISTER_ASSET(UpgradeAlternateAttackRefund);
    GLOAM_REGISTER_ASSET(UpgradeCriticalEvasion);
    GLOAM_REGISTER_ASSET(UpgradeCriticalStatusFire);
    GLOAM_REGISTER_ASSET(UpgradeCriticalStatusLightning);
    GLOAM_REGISTER_ASSET(UpgradeFrenzyCriticalStrike);
    GLOAM_REGISTER_ASSET(UpgradeFrenzyMoveSpeed);
    GLOAM_REGISTER_ASSET(UpgradeKillStreakAbilityPower);
    GLOAM_REGISTER_ASSET(UpgradeKillStreakAttackSpeed);
    GLOAM_REGISTER_ASSET(UpgradeKillStreakCriticalStrike);
    GLOAM_REGISTER_ASSET(UpgradeKillStreakDodgeChance);
    GLOAM_REGISTER_ASSET(UpgradeKillStreakRangedPower);
    GLOAM_REGISTER_ASSET(UpgradeNStrikeRockets);
    GLOAM_REGISTER_ASSET(UpgradeNStrikeSharkTeeth);
    GLOAM_REGISTER_ASSET(UpgradeNStrikeShotgun);
    GLOAM_REGISTER_ASSET(UpgradeRangedLongShot);
    GLOAM_REGISTER_ASSET(UpgradeRevengeAttackSpeed);
    GLOAM_REGISTER_ASSET(UpgradeRevengeLifesteal);
    GLOAM_REGISTER_ASSET(UpgradeSpecialAmuletEvasion);
    GLOAM_REGISTER_ASSET(UpgradeSwordSpecialist);
    GLOAM_REGISTER_ASSET(UpgradeTapAttackSpecialist);
    // The alphabet starts over once more, for the last run of upgrades. UpgradeBombardment and
    // UpgradeFieryBombardment are separate classes, so both need a line.
    GLOAM_REGISTER_ASSET(UpgradeBombardment);
    GLOAM_REGISTER_ASSET(UpgradeBubbleShieldOnRoomStart);
    GLOAM_REGISTER_ASSET(UpgradeFieryBombardment);
    GLOAM_REGISTER_ASSET(UpgradeFireOrbitals);
    GLOAM_REGISTER_ASSET(UpgradeGhostSummonCritical);
    GLOAM_REGISTER_ASSET(UpgradeGhostSummonKillSpree);
    GLOAM_REGISTER_ASSET(UpgradeGhostSummonTakeDamage);
    GLOAM_REGISTER_ASSET(UpgradeInvulnerabilityShield);
    GLOAM_REGISTER_ASSET(UpgradeLifestealOrbitals);
    GLOAM_REGISTER_ASSET(UpgradeStormOrbitals);
    // Quests find this component through its Instance when they announce a start, progress or
    // completion; without one the announcement is dropped. PlaythroughTracker attaches its quest
    // callbacks to the same instance.
    GLOAM_REGISTER_COMPONENT(QuestManager);
    // PlaythroughTracker writes lost lives, deaths, quest completion and times into this
    // component.
    GLOAM_REGISTER_COMPONENT(ActSessionState);
    // Its Reflect names only the Behaviour base, so it has no settings of its own to load.
    GLOAM_REGISTER_COMPONENT(PlaythroughTracker);
    GLOAM_REGISTER_COMPONENT(PriceTag);
    // Its reflected priceTag field refers to the PriceTag registered just above. Its currencyType
    // is an enum, described by ReflectEnum in the class's header.
    GLOAM_REGISTER_COMPONENT(PurchaseRegion);
    GLOAM_REGISTER_COMPONENT(Shop);
}

}  // namespace gloam
