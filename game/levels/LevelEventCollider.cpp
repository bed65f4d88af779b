/*
 * Turns each trigger entry into a LevelEventColliderReached event that carries this object first
 * and the entering one second, so listeners can tell which collider was reached and by whom.
 */
#include "game/levels/LevelEventCollider.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void LevelEventCollider::OnTriggerEnter(engine::Collider& other) {
    EventManager::TriggerEvent(EventManager::LevelEventColliderReached,
                               EventParam::NewInstance(gameObject(), other.gameObject()));
}

void LevelEventCollider::Reflect(engine::Fields<LevelEventCollider>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
