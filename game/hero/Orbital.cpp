/*
 * Damages what enters the orbital's trigger, crediting the hero as the attacker. Enemies take the
 * hit and then pass through the OnHitEnemy hook, where subclasses add their effect; breakable
 * objects take the hit alone. Without a living owner reference nothing happens.
 */
#include "game/hero/Orbital.h"

#include <memory>

#include "engine/assets/Reflection.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void Orbital::OnTriggerEnter(engine::Collider& other) {
    PlayerCharacter* hero = owner.Get();
    engine::GameObject& touched = other.gameObject();
    if (hero == nullptr || !UtilityFunctions::IsGameObjectInLayerMask(touched, interactableLayers)) return;
    auto hit = std::make_shared<Damage>(damagePerHit, false, AttackType::Ability, engine::Ref<engine::GameObject>(&hero->gameObject()),
                                        armorPiercing, nullptr, false);
    if (AbilityUtility::IsEnemy(&touched)) {
        Character* enemy = touched.GetComponent<Character>();
        if (enemy == nullptr) return;
        // Damage comes before the hook, so OnHitEnemy may meet an enemy this hit has just killed,
        // and it runs whatever the damage came to.
        enemy->TakeDamage(hit, std::nullopt, hero->xpMultiplier.currentValue());
        OnHitEnemy(*enemy);
        return;
    }
    if (auto* breakable = touched.GetComponent<BreakableObject>()) breakable->TakeDamage(hit);
}

void Orbital::Reflect(engine::Fields<Orbital>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("damagePerHit", &Orbital::damagePerHit);
    fields.Field("armorPiercing", &Orbital::armorPiercing);
    fields.Field("owner", &Orbital::owner);
    fields.Field("interactableLayers", &Orbital::interactableLayers);
}

}  // namespace gloam
