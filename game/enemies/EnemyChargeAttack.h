#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/foundation/HandlerList.h"
#include "game/foundation/SubscribableCollider.h"

namespace gloam {

// The charging body: while on, its trigger volume hurts the hero it touches (no evasion roll) and reports
// contacts with the rest of the mask as environment hits.
class EnemyChargeAttack final : public EnemyMeleeAttack {
public:
    engine::Ref<SubscribableCollider> triggerCollider;
    HandlerList<> OnPlayerHit;
    HandlerList<> OnEnvironmentHit;

    using Attack::PerformAttack;
    void PerformAttack() override;
    void FinishAttack();
    bool IsOn() const { return subscribed_; }

    static void Reflect(engine::Fields<EnemyChargeAttack>& fields);

private:
    void OnContact(engine::Collider& other);
    SubscribableCollider::TriggerHandler ContactHandler() {
        return SubscribableCollider::TriggerHandler::Bind(*this, &EnemyChargeAttack::OnContact);
    }

    bool subscribed_ = false;
};

}  // namespace gloam
