/*
 * Pushes characters away for as long as a trigger volume is open. PerformSpecial opens the volume
 * and subscribes OnStay, which then handles each collider reported inside, and FinishAttack undoes
 * both; _roaring keeps the two calls paired.
 */
#include "game/enemies/OctobossRoar.h"

#include "engine/assets/Reflection.h"
#include "engine/core/LayerMask.h"
#include "game/combat/Character.h"

namespace gloam {

void OctobossRoar::PerformSpecial(engine::Ref<engine::GameObject>) {
    SubscribableCollider* volume = triggerCollider.Get();
    // A second call during a roar is ignored, so OnStay is never subscribed twice.
    if (volume == nullptr || _roaring) return;
    _roaring = true;
    volume->SetActive(true);
    volume->Subscribe(SubscribableCollider::TriggerType::Stay, SubscribableCollider::TriggerHandler::Bind(*this, &OctobossRoar::OnStay));
    // One Damage object is made per roar and shared by all its hits.
    dmg = std::make_shared<Damage>(0.0f, false, AttackType::Special, engine::Ref<engine::GameObject>(&gameObject()), 0.0f, nullptr, false);
}

void OctobossRoar::FinishAttack() {
    SubscribableCollider* volume = triggerCollider.Get();
    if (volume == nullptr || !_roaring) return;
    _roaring = false;
    volume->SetActive(false);
    // The handler is bound anew and has to equal the one subscribed in PerformSpecial.
    volume->Unsubscribe(SubscribableCollider::TriggerType::Stay, SubscribableCollider::TriggerHandler::Bind(*this, &OctobossRoar::OnStay));
}

void OctobossRoar::OnStay(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!engine::LayerMask::Contains(affectedLayers, object.layer())) return;
    auto* character = object.GetComponent<gloam::Character>();
    // The boss may stand in its own volume, so its own object is skipped.
    if (character == nullptr || &object == &gameObject()) return;
    // A unit vector from the boss to the character, so distance doesn't change the push.
    const engine::Vector3 direction = (object.transform().position() - transform().position()).normalized();
    character->TakeDamage(dmg, PushbackData(direction, pushbackForce, pushbackTime), 0.0f);
}

void OctobossRoar::Reflect(engine::Fields<OctobossRoar>& fields) {
    fields.Base<EnemySpecial>();
    fields.Field("triggerCollider", &OctobossRoar::triggerCollider);
    fields.Field("affectedLayers", &OctobossRoar::affectedLayers);
    fields.Field("pushbackForce", &OctobossRoar::pushbackForce);
    fields.Field("pushbackTime", &OctobossRoar::pushbackTime);
}

}  // namespace gloam
