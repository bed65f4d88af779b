/*
 * Switches a trigger volume on for the length of a charge and turns its contacts into damage or
 * events. PerformAttack activates and subscribes, OnContact handles each entering collider, and
 * FinishAttack must be called to end it. subscribed_ links the two ends, so repeated starts or
 * stops change nothing on the trigger.
 */
#include "game/enemies/EnemyChargeAttack.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

void EnemyChargeAttack::PerformAttack() {
    if (!AttackPossible()) return;
    PlayAttackClip();
    SubscribableCollider* trigger = triggerCollider.Get();
    // A repeated call while charging still plays the clip but must not add the contact handler a
    // second time.
    if (trigger == nullptr || subscribed_) return;
    trigger->SetActive(true);
    trigger->Subscribe(SubscribableCollider::TriggerType::Enter, ContactHandler());
    subscribed_ = true;
}

void EnemyChargeAttack::FinishAttack() {
    SubscribableCollider* trigger = triggerCollider.Get();
    if (trigger == nullptr || !subscribed_) return;
    trigger->SetActive(false);
    trigger->Unsubscribe(SubscribableCollider::TriggerType::Enter, ContactHandler());
    subscribed_ = false;
}

void EnemyChargeAttack::OnContact(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // Colliders outside meleeMask are dropped before either event can fire.
    if (!UtilityFunctions::IsGameObjectInLayerMask(object, meleeMask)) return;
    if (!object.CompareTag("Player")) {
        OnEnvironmentHit.Invoke();
        return;
    }
    if (auto* hero = object.GetComponent<PlayerCharacter>()) {
        const engine::Vector3 direction = (hero->transform().position() - transform().position()).normalized();
        hero->TakeDamage(GetDamage(), PushbackData(direction, pushbackForceFactor, pushbackTimeFactor), 0.0f);
    }
    OnPlayerHit.Invoke();
}

void EnemyChargeAttack::Reflect(engine::Fields<EnemyChargeAttack>& fields) {
    fields.Base<EnemyMeleeAttack>();
    fields.Field("triggerCollider", &EnemyChargeAttack::triggerCollider);
}

}  // namespace gloam
