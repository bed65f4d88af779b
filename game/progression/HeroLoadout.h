#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/AttackType.h"
#include "game/foundation/AssetPath.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

// What the upgrades look up on the hero: its weapons by slot and class, its active ones, and the switch of
// a slot's active weapon, which the player state keeps for the run.
struct HeroLoadout {
    // The weapon of exactly class W among the slot's attacks; none without an attack manager.
    template <class W>
    static W* Weapon(const PlayerCharacter& hero, AttackType slot) {
        PlayerAttacksManager* attacks = hero.attackManager.Get();
        return attacks != nullptr ? attacks->GetAttackByClass<W>(slot) : nullptr;
    }
    static UserMeleeAttack* ActiveMelee(const PlayerCharacter& hero);
    static UserAlternateAttack* ActiveAlternate(const PlayerCharacter& hero);
    // Nothing without a player state.
    static void ChangeAttack(AttackType slot, int modeId);
    // A template named by a resource path; none for an empty or missing path.
    static engine::Ref<engine::GameObject> LoadTemplate(const AssetPath<engine::GameObject>& path);
};

}  // namespace gloam
