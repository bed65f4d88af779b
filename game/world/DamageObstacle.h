#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gloam {

// A hazard: turns a touch into environment damage with a knock-back away from it. Its kinds decide when.
class DamageObstacle : public engine::Behaviour {
public:
    // A victim's time since its last hurt, for the kinds that hurt again while it stays.
    struct ObjectTimer {
        engine::Ref<engine::GameObject> TimedObject;
        float Timer = 0.0f;
    };

    int obstacleDamage = 10;
    float obstacleArmorPiercing = 1.0f;
    float pushbackForce = 0.0f;
    float pushbackTime = 0.0f;
    int affectedLayer = 0;
    bool shouldTriggerDamageAnimation = false;

    // A character or a breakable object takes the damage; anything else nothing.
    void InflictDamage(engine::GameObject& objectTakingDamage);
    // Set the animation bools "Active" and "Looping"; nothing without an animator.
    void SetActive(bool isActive);
    void SetLooping(bool loop);

    void Awake() override;

    static void Reflect(engine::Fields<DamageObstacle>& fields);

protected:
    DamageObstacle() = default;

    bool Affects(const engine::GameObject& object) const;
    // Every record of the object whose timer passed `tickTime` is reset and hurts again.
    void TickStay(std::vector<ObjectTimer>& records, engine::GameObject& object, float tickTime);
    static void RemoveRecords(std::vector<ObjectTimer>& records, const engine::GameObject& object);

    engine::Ref<engine::Animator> _animator;
};

}  // namespace gloam
