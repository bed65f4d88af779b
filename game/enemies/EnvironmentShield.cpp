/*
 * Keeps a shield's colliders, child objects, animation and the character's invulnerability in step
 * through one switch, and stops projectiles that enter its trigger. The raised flag starts false
 * and changes only in SetActive, so a shield counts as lowered until that is called.
 */
#include "game/enemies/EnvironmentShield.h"

#include "engine/assets/Reflection.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"
#include "game/combat/Character.h"
#include "game/combat/Projectile.h"

namespace gloam {

void EnvironmentShield::Awake() { _animator = GetComponent<engine::Animator>(); }

// A lowered shield must let the hero's shots through to its character: its volumes and its look go with it.
void EnvironmentShield::SetActive(bool active) {
    _raised = active;
    // The shield's own object stays active: its colliders are disabled one by one, while its
    // children are switched off as whole objects.
    for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>()) collider->SetEnabled(active);
    for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i).gameObject().SetActive(active);
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(Active, active);
    if (Character* character = shieldedCharacter.Get()) character->Invulnerable = active;
}

void EnvironmentShield::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // Both tests must pass: an object on an intercepted layer without a Projectile is left alone.
    if (!engine::LayerMask::Contains(interceptLayerMask, object.layer())) return;
    auto* projectile = object.GetComponent<Projectile>();
    if (projectile == nullptr) return;
    projectile->PlayCollisionParticles();
    // The projectile is deactivated here rather than destroyed, after its particles have been
    // started.
    object.SetActive(false);
}

void EnvironmentShield::Reflect(engine::Fields<EnvironmentShield>& fields) {
    fields.Field("shieldedCharacter", &EnvironmentShield::shieldedCharacter);
    fields.Field("interceptLayerMask", &EnvironmentShield::interceptLayerMask);
}

}  // namespace gloam
