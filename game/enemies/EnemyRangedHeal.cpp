/*
 * Answers a special request by copying the projectile template at the enemy's fire position and
 * launching it at the target with a healing record attached. The configured range is not checked
 * here; GetMaxRange exposes it to callers.
 */
#include "game/enemies/EnemyRangedHeal.h"

#include <stdexcept>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "game/combat/HealingParabolicProjectile.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

void EnemyRangedHeal::PerformSpecial(engine::Ref<engine::GameObject> target) {
    engine::GameObject* original = projectilePrefab.Get();
    // A missing template or target ends the request quietly, whereas a template without the right
    // projectile component throws below.
    if (original == nullptr || !target) return;
    EnemyCharacter* enemy = Character.Get();
    engine::Transform* fire = enemy != nullptr ? enemy->FirePosition() : nullptr;
    // Without a character or a fire position the throw starts from this component's own transform.
    const engine::Vector3 from = fire != nullptr ? fire->position() : transform().position();
    engine::GameObject& copy = engine::Instantiate(*original, from, engine::Quaternion::identity());
    auto* projectile = copy.GetComponent<HealingParabolicProjectile>();
    if (projectile == nullptr) throw std::invalid_argument("Missing Healing Projectile script on projectile prefab!");
    // The heal travels as a Damage record with no attack type, carrying healValue as its amount
    // and a reference to this object.
    auto heal = std::make_shared<Damage>(static_cast<float>(healValue), false, AttackType::None,
                                         engine::Ref<engine::GameObject>(&gameObject()), 0.0f, nullptr, true);
    projectile->SetupUsingTarget(target, heal, maxAirTime, maxHeight, 0.0f, 0.0f, 0.0f, nullptr);
}

void EnemyRangedHeal::Reflect(engine::Fields<EnemyRangedHeal>& fields) {
    fields.Base<EnemySpecial>();
    fields.Field("projectilePrefab", &EnemyRangedHeal::projectilePrefab);
    fields.Field("healValue", &EnemyRangedHeal::healValue);
    fields.Field("maxRange", &EnemyRangedHeal::maxRange);
    fields.Field("maxAirTime", &EnemyRangedHeal::maxAirTime);
    fields.Field("maxHeight", &EnemyRangedHeal::maxHeight);
}

}  // namespace gloam
