/*
 * Builds the run record from the live hero and wallet and names its fields for reflection. FromRun
 * copies current points and counters and, through PermanentModifiers, filters each stat down to
 * what outlasts the level. HeroRecords::ApplyPersistant is the way back onto a hero, so a stat has
 * to appear in FromRun, in Reflect and there to survive a save and a load. The upgrade lists stay
 * empty here because SaveSystem stores them under keys of their own.
 */
#include "game/persistence/PersistantSaveData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserAttack.h"

namespace gloam {
namespace {

// Reads the crit chance of the active weapon only, which stands for its whole type. Without an
// attack manager or an active weapon of that type the result is an empty list, so nothing is added
// on load.
PersistantSaveData::Modifiers WeaponCrit(PlayerCharacter& hero, AttackType type) {
    PlayerAttacksManager* attacks = hero.attackManager.Get();
    UserAttack* weapon = attacks == nullptr ? nullptr : attacks->GetActiveAttackByType(type);
    return weapon == nullptr ? PersistantSaveData::Modifiers{} : PersistantSaveData::PermanentModifiers(weapon->criticalChance);
}

}  // namespace

// Keeps the order of the stat's list and skips null entries. Modifiers of any other duration are
// left out, so a temporary boost running at the moment of the save does not come back as part of
// the run.
PersistantSaveData::Modifiers PersistantSaveData::PermanentModifiers(const CharacterStat& stat) {
    Modifiers permanent;
    for (const auto& modifier : stat.modifiers) {
        if (modifier != nullptr && modifier->duration == ModifierDuration::Permanent) permanent.push_back(modifier);
    }
    return permanent;
}

// Either pointer may be null, and its half of the record then keeps the defaults. For the hero
// that means 0 points and empty lists, which ApplyPersistant treats as nothing to apply.
PersistantSaveData PersistantSaveData::FromRun(PlayerCharacter* hero, const PlayerState* playerState) {
    PersistantSaveData record;
    if (hero != nullptr) {
        // The current points are taken as they stand at this moment, apart from the modifiers, so
        // a wounded hero is saved wounded.
        record.currentHitPoints = hero->hitPoints.currentValue();
        record.currentEnergyPoints = hero->energyPoints.currentValue();
        record.maxHealthModifiers = PermanentModifiers(hero->hitPoints);
        record.energyModifiers = PermanentModifiers(hero->energyPoints);
        record.energyRecoverRateModifiers = PermanentModifiers(hero->energyRecovery);
        record.movementSpeedModifiers = PermanentModifiers(hero->movementSpeed);
        record.armorModifiers = PermanentModifiers(hero->armorPoints);
        record.evasionChanceModifiers = PermanentModifiers(hero->evasionChance);
        record.pickupRangeModifiers = PermanentModifiers(hero->pickupRangeMultiplier);
        record.xpMultiplierModifiers = PermanentModifiers(hero->xpMultiplier);
        record.heartCollectableDropRateModifiers = PermanentModifiers(hero->heartCollectableDropRate);
        record.coinsCollectableDropRateModifiers = PermanentModifiers(hero->coinsColletableDropRate);
        record.meleePowerModifiers = PermanentModifiers(hero->meleePower);
        record.rangedPowerModifiers = PermanentModifiers(hero->rangedPower);
        record.specialPowerModifiers = PermanentModifiers(hero->specialPower);
        record.rangedAttackSpeedModifiers = PermanentModifiers(hero->rangedAttackSpeed);
        // Crit chance belongs to the weapons rather than to the hero, so these four lists come
        // through the attack manager.
        record.meleeCritModifiers = WeaponCrit(*hero, AttackType::Melee);
        record.rangedCritModifiers = WeaponCrit(*hero, AttackType::Ranged);
        record.alternateCritModifiers = WeaponCrit(*hero, AttackType::Alternate);
        record.specialCritModifiers = WeaponCrit(*hero, AttackType::Special);
    }
    // The upgrade lists are not copied here. SaveSystem's PersistantValues takes them straight
    // from the player state.
    if (playerState != nullptr) {
        record.coins = playerState->Coins.amount;
        record.keys = playerState->Keys.amount;
        record.killStreakCount = playerState->killStreakCount;
        // A table still waiting for the player's choice is saved by sharing the pointer, not by
        // copying the table.
        record.pendingTechTreeTable = playerState->pendingTechTreeTable;
    }
    return record;
}

// Each name is tied to its member by hand, and a member without a line here is unknown to
// reflection. The order differs from that in FromRun, which does no harm as each line names its
// own member.
void PersistantSaveData::Reflect(engine::Fields<PersistantSaveData>& fields) {
    fields.Field("currentHitPoints", &PersistantSaveData::currentHitPoints);
    fields.Field("currentEnergyPoints", &PersistantSaveData::currentEnergyPoints);
    fields.Field("maxHealthModifiers", &PersistantSaveData::maxHealthModifiers);
    fields.Field("energyModifiers", &PersistantSaveData::energyModifiers);
    fields.Field("movementSpeedModifiers", &PersistantSaveData::movementSpeedModifiers);
    fields.Field("armorModifiers", &PersistantSaveData::armorModifiers);
    fields.Field("evasionChanceModifiers", &PersistantSaveData::evasionChanceModifiers);
    fields.Field("rangedAttackSpeedModifiers", &PersistantSaveData::rangedAttackSpeedModifiers);
    fields.Field("pickupRangeModifiers", &PersistantSaveData::pickupRangeModifiers);
    fields.Field("xpMultiplierModifiers", &PersistantSaveData::xpMultiplierModifiers);
    fields.Field("energyRecoverRateModifiers", &PersistantSaveData::energyRecoverRateModifiers);
    fields.Field("heartCollectableDropRateModifiers", &PersistantSaveData::heartCollectableDropRateModifiers);
    fields.Field("coinsCollectableDropRateModifiers", &PersistantSaveData::coinsCollectableDropRateModifiers);
    fields.Field("meleePowerModifiers", &PersistantSaveData::meleePowerModifiers);
    fields.Field("rangedPowerModifiers", &PersistantSaveData::rangedPowerModifiers);
    fields.Field("specialPowerModifiers", &PersistantSaveData::specialPowerModifiers);
    fields.Field("meleeCritModifiers", &PersistantSaveData::meleeCritModifiers);
    fields.Field("rangedCritModifiers", &PersistantSaveData::rangedCritModifiers);
    fields.Field("alternateCritModifiers", &PersistantSaveData::alternateCritModifiers);
    fields.Field("specialCritModifiers", &PersistantSaveData::specialCritModifiers);
    fields.Field("coins", &PersistantSaveData::coins);
    fields.Field("keys", &PersistantSaveData::keys);
    // These two are still listed although FromRun leaves them empty; ReadPersistant fills them
    // after the record is read.
    fields.Field("activeUpgrades", &PersistantSaveData::activeUpgrades);
    fields.Field("pendingUpgrades", &PersistantSaveData::pendingUpgrades);
    fields.Field("pendingTechTreeTable", &PersistantSaveData::pendingTechTreeTable);
    fields.Field("killStreakCount", &PersistantSaveData::killStreakCount);
}

}  // namespace gloam
