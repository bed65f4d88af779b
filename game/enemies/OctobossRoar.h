#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/combat/Damage.h"
#include "game/enemies/EnemySpecial.h"
#include "game/foundation/SubscribableCollider.h"

namespace gloam {

// The octopus boss's roar: while it lasts, every character in its volume is pushed away from the boss.
class OctobossRoar final : public EnemySpecial {
public:
    engine::Ref<SubscribableCollider> triggerCollider;
    int affectedLayers = 0;
    float pushbackForce = 1.0f;
    float pushbackTime = 1.0f;

    void PerformSpecial(engine::Ref<engine::GameObject> target) override;
    void FinishAttack();
    bool Roaring() const { return _roaring; }

    static void Reflect(engine::Fields<OctobossRoar>& fields);

private:
    void OnStay(engine::Collider& other);

    std::shared_ptr<Damage> dmg;
    bool _roaring = false;
};

}  // namespace gloam
