/*
 * Handles the touch that turns a pickup into a reward. One trigger contact runs the whole chain:
 * pay the reward, announce the pickup, start the particles, ask the pitcher for a pitch, and hand
 * hold time and pitch to the magnet above, which removes the whole pickup.
 */
#include "game/world/Collectable.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/RewardData.h"
#include "game/world/CollectableMagnet.h"
#include "game/world/CollectablePitcher.h"

namespace gloam {

void Collectable::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    PlayerCharacter* hero = other.GetComponent<PlayerCharacter>();
    if (hero == nullptr) return;
    if (rewardData != nullptr) rewardData->GiveReward(hero);
    // The event's origin is the parent object, or null when this object has no parent; the kind
    // travels as a boxed int.
    engine::Transform* root = transform().parent();
    EventManager::TriggerEvent(EventManager::OnPlayerPickedUpCollectable,
                               EventParam(root != nullptr ? &root->gameObject() : nullptr, {},
                                          BoxedValue(static_cast<int>(collectableType))));
    float hold = kHoldSeconds;
    if (engine::ParticleSystem* particles = collectParticles.Get()) {
        particles->Play();
        // The effect's length is added to the base hold: particles lasting 0.5 s give 0.1 + 0.5 =
        // 0.6 s before the magnet's object is destroyed.
        hold += particles->duration;
    }
    CollectablePitcher* pitcher = CollectablePitcher::Instance().Get();
    const float pitch = pitcher != nullptr ? pitcher->GetPitch(collectableType) : 1.0f;
    if (CollectableMagnet* magnet = GetComponentInParent<CollectableMagnet>()) magnet->ConsumeCollectable(hold, pitch);
    gameObject().SetActive(false);
}

void Collectable::Reflect(engine::Fields<Collectable>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("collectableType", &Collectable::collectableType);
    fields.Field("rewardData", &Collectable::rewardData);
    fields.Field("collectParticles", &Collectable::collectParticles);
}

}  // namespace gloam
