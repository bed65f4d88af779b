#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/world/AnimatedEnvironmentEventDispatcher.h"
#include "game/world/DamageObstacle.h"

namespace gloam {

// Cycles between an idle and an attack phase on a timer and drives its animation's "Active" bool with it; the
// animation decides when its trigger can be touched. Optionally it hurts again every `tickTime` while a victim
// stays, until the clip's OnDeactivate clears the records.
class TimedDamageObstacle final : public DamageObstacle {
public:
    bool isTickDamage = false;
    float tickTime = 0.0f;
    float startOffset = 1.0f;
    float idleDuration = 1.0f;
    float attackDuration = 1.0f;
    float cooldown = 0.0f;

    bool attacking() const { return attacking_; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::Fields<TimedDamageObstacle>& fields);

private:
    void StartAttackTime();
    void StartIdleTime();

    std::vector<ObjectTimer> _objectsInTrigger;
    std::function<void()> _timerCallback;
    float _timer = 0.0f;
    bool onCooldown_ = false;
    bool attacking_ = false;
};

}  // namespace gloam
