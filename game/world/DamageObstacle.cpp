/*
 * Shared groundwork for obstacles that hurt what touches them: a layer test, the damage itself,
 * animator switches, and helpers for per-object timers. The record lists belong to the caller,
 * which also has to advance the timers, since TickStay only compares and resets them.
 */
#include "game/world/DamageObstacle.h"

#include <memory>

#include "engine/assets/Reflection.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/combat/Damage.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

void DamageObstacle::Awake() {
    // An animator already assigned is kept; the one on this object is only a fallback. If neither
    // exists, SetActive and SetLooping do nothing.
    if (!_animator) {
        if (auto* animator = GetComponent<engine::Animator>()) _animator = *animator;
    }
}

bool DamageObstacle::Affects(const engine::GameObject& object) const {
    return UtilityFunctions::IsGameObjectInLayerMask(object, affectedLayer);
}

// Doesn't test the layer itself; that is what Affects is for. A target that is neither a character
// nor breakable is left alone.
void DamageObstacle::InflictDamage(engine::GameObject& target) {
    auto damage = std::make_shared<Damage>(static_cast<float>(obstacleDamage), false, AttackType::Environment,
                                           engine::Ref<engine::GameObject>(gameObject()), obstacleArmorPiercing,
                                           nullptr, shouldTriggerDamageAnimation);
    if (auto* character = target.GetComponent<Character>()) {
        // The push points from the obstacle to the target: an obstacle at x = 1 and a target at x
        // = 3 give a vector of 2 along x.
        PushbackData push(target.transform().position() - transform().position(), pushbackForce, pushbackTime);
        character->TakeDamage(damage, push, 0.0f);
        // An object with both components is hit only as a character; breakables get the same
        // damage without a push.
        return;
    }
    if (auto* breakable = target.GetComponent<BreakableObject>()) breakable->TakeDamage(damage);
}

void DamageObstacle::SetActive(bool isActive) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Active", isActive);
}

void DamageObstacle::SetLooping(bool loop) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Looping", loop);
}

void DamageObstacle::TickStay(std::vector<ObjectTimer>& records, engine::GameObject& object, float tickTime) {
    for (ObjectTimer& record : records) {
        // A timer has to exceed the tick time, not just reach it: with 0.5, a record at 0.5 waits
        // and one at 0.52 hits.
        if (record.TimedObject.Get() != &object || record.Timer <= tickTime) continue;
        // Starts again from zero, so the excess (0.02 in that case) isn't carried into the next
        // tick.
        record.Timer = 0.0f;
        InflictDamage(object);
    }
}

// Removes every record of the object, duplicates included; an object without records changes
// nothing.
void DamageObstacle::RemoveRecords(std::vector<ObjectTimer>& records, const engine::GameObject& object) {
    std::erase_if(records, [&object](const ObjectTimer& record) { return record.TimedObject.Get() == &object; });
}

void DamageObstacle::Reflect(engine::Fields<DamageObstacle>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("obstacleDamage", &DamageObstacle::obstacleDamage);
    fields.Field("obstacleArmorPiercing", &DamageObstacle::obstacleArmorPiercing);
    fields.Field("pushbackForce", &DamageObstacle::pushbackForce);
    fields.Field("pushbackTime", &DamageObstacle::pushbackTime);
    fields.Field("affectedLayer", &DamageObstacle::affectedLayer);
    fields.Field("shouldTriggerDamageAnimation", &DamageObstacle::shouldTriggerDamageAnimation);
    fields.Field("_animator", &DamageObstacle::_animator);
}

}  // namespace gloam
