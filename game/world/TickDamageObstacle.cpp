/*
 * Keeps a timer record for each victim's entry, which Update advances and TickStay checks against
 * tickTime while contact lasts; leaving the trigger drops the victim's records.
 */
#include "game/world/TickDamageObstacle.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace gloam {

void TickDamageObstacle::Update() {
    for (ObjectTimer& record : _objectsInTrigger) record.Timer += engine::Time::deltaTime();
}

void TickDamageObstacle::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& victim = other.gameObject();
    if (!Affects(victim)) return;
    // Starts at 0 because the entry itself already hurts, so the next tick is counted from this
    // moment.
    _objectsInTrigger.push_back({victim, 0.0f});
    InflictDamage(victim);
}

void TickDamageObstacle::OnTriggerStay(engine::Collider& other) { TickStay(_objectsInTrigger, other.gameObject(), tickTime); }

void TickDamageObstacle::OnTriggerExit(engine::Collider& other) { RemoveRecords(_objectsInTrigger, other.gameObject()); }

void TickDamageObstacle::Reflect(engine::Fields<TickDamageObstacle>& fields) {
    fields.Base<DamageObstacle>();
    fields.Field("tickTime", &TickDamageObstacle::tickTime);
}

}  // namespace gloam
