#pragma once

#include <mutex>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/foundation/Handler.h"

namespace gloam {

// A trigger volume whose contacts go to subscribers. Subscriptions are counted: a handler added twice runs
// twice per contact and must be removed twice. The collider is switched off when the volume's first frame
// begins, so it stays silent until a user calls SetActive(true).
class SubscribableCollider final : public engine::Behaviour {
public:
    enum class TriggerType { Enter = 0, Stay = 1, Exit = 2 };
    using TriggerHandler = Handler<engine::Collider&>;

    engine::Ref<engine::Collider> usedCollider;

    void SetActive(bool active) { usedCollider->SetEnabled(active); }
    // An empty handler or an unknown type is ignored.
    void Subscribe(TriggerType type, TriggerHandler handler);
    // Lowers the handler's count and removes it at 0; an absent handler is ignored.
    void Unsubscribe(TriggerType type, const TriggerHandler& handler);

    void Start() override { SetActive(false); }
    void OnTriggerEnter(engine::Collider& other) override { Raise(triggerEnter_, other); }
    void OnTriggerStay(engine::Collider& other) override { Raise(triggerStay_, other); }
    void OnTriggerExit(engine::Collider& other) override { Raise(triggerExit_, other); }

    static void Reflect(engine::Fields<SubscribableCollider>& fields);

private:
    struct Subscription {
        TriggerHandler handler;
        int count;
    };
    // The lock guards the list while a contact copies it; no lock is held while handlers run.
    struct Subscriptions {
        std::vector<Subscription> entries;
        std::mutex lock;
    };

    Subscriptions* Find(TriggerType type);
    // Each handler as many times as its count, from a copy, so handlers may (un)subscribe during the call.
    static void Raise(Subscriptions& subscriptions, engine::Collider& other);

    Subscriptions triggerEnter_;
    Subscriptions triggerStay_;
    Subscriptions triggerExit_;
};

}  // namespace gloam
