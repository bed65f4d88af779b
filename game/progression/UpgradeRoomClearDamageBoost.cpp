/*
 * Keeps the list of earned damage bonuses in step with the modifiers on the weapons. A room clear
 * appends to the list and adds the new bonus; activation strips the weapons and rebuilds them from
 * the list.
 */
#include "game/progression/UpgradeRoomClearDamageBoost.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserAttack.h"

namespace gloam {

// A slot with no active weapon is skipped.
void UpgradeRoomClearDamageBoost::AddToActiveWeapons(PlayerCharacter& hero, const std::shared_ptr<StatModifier>& modifier) {
    PlayerAttacksManager* attacks = hero.attackManager.Get();
    if (attacks == nullptr) return;
    for (AttackType slot : {AttackType::Melee, AttackType::Ranged, AttackType::Alternate, AttackType::Special}) {
        if (UserAttack* weapon = attacks->GetActiveAttackByType(slot)) weapon->userDamage.AddModifier(modifier);
    }
}

// Those already on the weapons (a level-up in the same level) are put back, not doubled.
void UpgradeRoomClearDamageBoost::Activate(PlayerCharacter& hero) {
    PlayerAttacksManager* attacks = hero.attackManager.Get();
    if (attacks == nullptr) return;
    // Goes through all the weapons, not just the active ones, so one that was swapped out loses
    // its bonuses too. They are found by title, and the loop runs until none with that title is
    // left.
    for (UserAttack* weapon : attacks->GetAllAttacks()) {
        while (auto bonus = weapon->userDamage.GetModifier(title)) weapon->userDamage.RemoveModifier(bonus);
    }
    for (const StatModifier& bonus : roomClearBonuses) AddToActiveWeapons(hero, std::make_shared<StatModifier>(bonus));
}

void UpgradeRoomClearDamageBoost::RoomClearedAddBonuses() {
    PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>();
    if (hero == nullptr) return;
    // Points into levels, not into roomClearBonuses, so growing that list below cannot invalidate
    // it.
    const StatModifier& row = CurrentLevel().modifier;
    // Stores the values of this moment: a room cleared at 0.05 keeps 0.05 after a level-up to
    // 0.08.
    roomClearBonuses.emplace_back(title, row.value, row.type, ModifierDuration::Permanent);
    // One object for all four weapons.
    AddToActiveWeapons(*hero, std::make_shared<StatModifier>(roomClearBonuses.back()));
}

void UpgradeRoomClearDamageBoost::Reflect(engine::Fields<UpgradeRoomClearDamageBoost>& fields) {
    fields.Base<UpgradeStatModifierAsLevel>();
    fields.Field("roomClearBonuses", &UpgradeRoomClearDamageBoost::roomClearBonuses);
}

}  // namespace gloam
