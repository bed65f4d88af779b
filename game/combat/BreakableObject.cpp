/*
 * Takes hits until its hit points run out, then breaks once. TakeDamage runs armor, hit points,
 * events and camera shake in order, and calls Break when the points reach zero. Break switches off
 * what blocks the way, drops the loot and books a delayed destroy. Start must run first, as it
 * finds the components that Break uses.
 */
#include "game/combat/BreakableObject.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/camera/CameraShaker.h"
#include "game/foundation/EventManager.h"
#include "game/world/DropCollectables.h"

namespace gloam {

int BreakableObject::BreakTrigger() {
    static const int id = engine::Animator::StringToHash("Break");
    return id;
}

float BreakableObject::GetHeight() const {
    if (const engine::NavMeshObstacle* obstacle = obstacle_.Get()) return obstacle->height();
    return objectHeight_;
}

void BreakableObject::Start() {
    isBroken_ = false;
    hitPoints.SetCurrentValue(hitPoints.currentValue());
    animator_ = GetComponentInChildren<engine::Animator>();
    obstacle_ = GetComponentInChildren<engine::NavMeshObstacle>();
    collider_ = GetComponent<engine::Collider>();
    // Cached so that GetHeight still has an answer once the obstacle is gone; 1 stands in when
    // there is none.
    objectHeight_ = obstacle_ ? obstacle_->height() : 1.0f;
}

void BreakableObject::TakeDamage(const std::shared_ptr<Damage>& dmg) {
    if (dmg == nullptr) throw std::invalid_argument(DebugName() + ": TakeDamage needs a damage record");
    Raise(EventManager::OnObstacleTakesPremitigateDamage);
    // Must come before CalculatedAmount is read below, or the hit would ignore armor.
    dmg->ApplyArmorReduction(armorPoints.currentValue());
    hitPoints.SetCurrentValue(hitPoints.currentValue() - dmg->CalculatedAmount());
    Raise(EventManager::OnObstacleTakesDamage);
    // A broken object lingers until its delayed destroy. Further hits still lower its points and
    // raise events but do not break it again.
    if (hitPoints.currentValue() <= 0.0f && !isBroken_) Break();
    if (dmg->ShakeCss == nullptr) return;
    if (CameraShaker* shaker = CameraShaker::Instance().Get()) shaker->Shake(dmg->ShakeCss.get());
}

void BreakableObject::Break() {
    if (isBroken_) return;
    if (engine::Animator* animator = animator_.Get()) animator->SetTrigger(BreakTrigger());
    // Set before the drop and the event, so a handler that damages this object again cannot cause
    // a second drop.
    isBroken_ = true;
    if (DropCollectables* drop = GetComponent<DropCollectables>()) drop->Drop();
    // Disabled now because the object itself stays in the scene until the delay ends.
    if (engine::NavMeshObstacle* obstacle = obstacle_.Get()) obstacle->SetEnabled(false);
    if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(false);
    Raise(EventManager::ObjectBroken);
    engine::Object::Destroy(gameObject(), kDestroyDelay);
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onBreakSFX, 1.0f);
}

// Listeners get only the object; the second argument is null, so the damage record is not passed
// on.
void BreakableObject::Raise(std::string_view eventName) {
    EventManager::TriggerEvent(eventName, EventParam(gameObject(), nullptr));
}

void BreakableObject::Reflect(engine::Fields<BreakableObject>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("hitPoints", &BreakableObject::hitPoints);
    fields.Field("armorPoints", &BreakableObject::armorPoints);
    fields.Field("TargetableByPlayer", &BreakableObject::TargetableByPlayer);
    fields.Field("targetableBy", &BreakableObject::targetableBy);
    fields.Field("onBreakSFX", &BreakableObject::onBreakSFX);
}

}  // namespace gloam
