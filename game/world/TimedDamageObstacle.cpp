/*
 * Alternates attack and idle phases through one countdown, whose stored callback starts the next
 * phase. Trigger entries deal the damage, under a cooldown shared by all victims. With
 * isTickDamage set, each victim also gets a timer record that TickStay uses for repeated hits.
 */
#include "game/world/TimedDamageObstacle.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

void TimedDamageObstacle::Start() {
    // An animator that is already assigned wins over the search in the parents.
    if (!_animator) {
        if (auto* animator = GetComponentInParent<engine::Animator>()) _animator = *animator;
    }
    if (auto* dispatcher = GetComponentInParent<AnimatedEnvironmentEventDispatcher>()) {
        // The dispatcher belongs to another component and may signal after this obstacle is gone,
        // hence the weak reference.
        dispatcher->onDeactivateDelegate.Add([self = engine::Ref<TimedDamageObstacle>(*this)]() {
            if (TimedDamageObstacle* live = self.Get()) live->_objectsInTrigger.clear();
        });
    }
    // The first attack waits for startOffset, not idleDuration, so equal hazards can run out of
    // step.
    _timer = startOffset;
    _timerCallback = [this]() { StartAttackTime(); };
}

void TimedDamageObstacle::StartAttackTime() {
    attacking_ = true;
    SetActive(true);
    // Set afresh rather than added to: with 0.01 left and a frame of 0.016, the overshoot of 0.006
    // is dropped and the attack gets its full duration.
    _timer = attackDuration;
    _timerCallback = [this]() { StartIdleTime(); };
}

void TimedDamageObstacle::StartIdleTime() {
    attacking_ = false;
    SetActive(false);
    _timer = idleDuration;
    _timerCallback = [this]() { StartAttackTime(); };
}

void TimedDamageObstacle::Update() {
    float frame = engine::Time::deltaTime();
    _timer -= frame;
    // At most one phase change happens per frame, so even a phase of zero length lasts until the
    // next Update.
    if (_timer <= 0.0f && _timerCallback) _timerCallback();
    if (!isTickDamage) return;
    for (ObjectTimer& record : _objectsInTrigger) record.Timer += frame;
}

void TimedDamageObstacle::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& victim = other.gameObject();
    if (onCooldown_ || !Affects(victim)) return;
    // A victim can enter with several colliders; a second record would give it a second timer.
    if (isTickDamage && std::none_of(_objectsInTrigger.begin(), _objectsInTrigger.end(),
                                     [&victim](const ObjectTimer& record) { return record.TimedObject.Get() == &victim; })) {
        _objectsInTrigger.push_back({victim, 0.0f});
    }
    InflictDamage(victim);
    if (cooldown <= 0.0f) return;
    // Set for the hazard as a whole, so a hit on one victim also shields others from entry damage
    // until it clears.
    onCooldown_ = true;
    UtilityFunctions::DelayedCall(
        [self = engine::Ref<TimedDamageObstacle>(*this)]() {
            if (TimedDamageObstacle* live = self.Get()) live->onCooldown_ = false;
        },
        cooldown);
}

void TimedDamageObstacle::OnTriggerStay(engine::Collider& other) {
    if (isTickDamage) TickStay(_objectsInTrigger, other.gameObject(), tickTime);
}

void TimedDamageObstacle::OnTriggerExit(engine::Collider& other) { RemoveRecords(_objectsInTrigger, other.gameObject()); }

void TimedDamageObstacle::Reflect(engine::Fields<TimedDamageObstacle>& fields) {
    fields.Base<DamageObstacle>();
    fields.Field("isTickDamage", &TimedDamageObstacle::isTickDamage);
    fields.Field("tickTime", &TimedDamageObstacle::tickTime);
    fields.Field("startOffset", &TimedDamageObstacle::startOffset);
    fields.Field("idleDuration", &TimedDamageObstacle::idleDuration);
    fields.Field("attackDuration", &TimedDamageObstacle::attackDuration);
    fields.Field("cooldown", &TimedDamageObstacle::cooldown);
}

}  // namespace gloam
