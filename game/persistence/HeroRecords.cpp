/*
 * Puts loaded records onto a live hero. The run record's modifiers go to the stats and weapons
 * first and its current points follow, while the scene record only places the hero. Both methods
 * change the hero directly and keep no state of their own.
 */
#include "game/persistence/HeroRecords.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/hero/UserAlternateAttack.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/hero/UserRangedAttack.h"
#include "game/hero/UserSpecialAttack.h"

namespace gloam {
namespace {

void AddAll(CharacterStat& stat, const PersistantSaveData::Modifiers& modifiers) {
    for (const auto& modifier : modifiers) {
        if (modifier != nullptr) stat.AddModifier(modifier);
    }
}

// Works for any list of weapon pointers that convert to UserAttack, and passes over empty slots.
template <class Weapons>
void AddToWeapons(const Weapons& weapons, const PersistantSaveData::Modifiers& modifiers) {
    for (UserAttack* weapon : weapons) {
        if (weapon != nullptr) AddAll(weapon->criticalChance, modifiers);
    }
}

}  // namespace

// Mirrors PersistantSaveData::FromRun, so a stat added to one needs its line in the other.
// Modifiers are added to whatever the stats already hold; nothing is removed here.
void HeroRecords::ApplyPersistant(PlayerCharacter& hero, const PersistantSaveData& record) {
    AddAll(hero.hitPoints, record.maxHealthModifiers);
    AddAll(hero.energyPoints, record.energyModifiers);
    AddAll(hero.energyRecovery, record.energyRecoverRateModifiers);
    AddAll(hero.movementSpeed, record.movementSpeedModifiers);
    AddAll(hero.armorPoints, record.armorModifiers);
    AddAll(hero.evasionChance, record.evasionChanceModifiers);
    AddAll(hero.pickupRangeMultiplier, record.pickupRangeModifiers);
    AddAll(hero.xpMultiplier, record.xpMultiplierModifiers);
    AddAll(hero.heartCollectableDropRate, record.heartCollectableDropRateModifiers);
    AddAll(hero.coinsColletableDropRate, record.coinsCollectableDropRateModifiers);
    AddAll(hero.meleePower, record.meleePowerModifiers);
    AddAll(hero.rangedPower, record.rangedPowerModifiers);
    AddAll(hero.specialPower, record.specialPowerModifiers);
    AddAll(hero.rangedAttackSpeed, record.rangedAttackSpeedModifiers);
    if (PlayerAttacksManager* attacks = hero.attackManager.Get()) {
        // Every weapon of a type gets the crit modifiers, although WeaponCrit collects them from
        // the active weapon alone.
        AddToWeapons(attacks->GetAllMeleeAttacks(), record.meleeCritModifiers);
        AddToWeapons(attacks->GetAllRangedAttacks(), record.rangedCritModifiers);
        AddToWeapons(attacks->GetAllAlternateAttacks(), record.alternateCritModifiers);
        AddToWeapons(attacks->GetAllSpecialAttacks(), record.specialCritModifiers);
    }
    // A record made without a hero has 0 points, and 0 leaves the hero's own value in place; a
    // saved 35 is set as it is.
    if (record.currentHitPoints > 0.0f) hero.hitPoints.SetCurrentValue(record.currentHitPoints);
    if (record.currentEnergyPoints > 0.0f) hero.energyPoints.SetCurrentValue(record.currentEnergyPoints);
}

void HeroRecords::ApplyScene(PlayerCharacter& hero, const SceneSaveData& record) {
    // The agent is warped only when it is there and enabled. The transform is set in either case,
    // so a hero without a running agent still reaches the saved place.
    if (engine::NavMeshAgent* agent = hero.Agent(); agent != nullptr && agent->enabled()) agent->Warp(record.position);
    hero.transform().SetPosition(record.position);
    hero.transform().SetRotation(record.rotation);
}

}  // namespace gloam
