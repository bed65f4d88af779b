/*
 * Keeps a separate counted handler list, with its own lock, for each of the three contact types.
 * Subscribe and Unsubscribe pick the list through Find and change counts under its lock. Raise
 * copies the handlers out under the same lock and calls them after releasing it.
 */
#include "game/foundation/SubscribableCollider.h"

#include <algorithm>

#include "engine/assets/Reflection.h"

namespace gloam {

SubscribableCollider::Subscriptions* SubscribableCollider::Find(TriggerType type) {
    switch (type) {
        case TriggerType::Enter: return &triggerEnter_;
        case TriggerType::Stay: return &triggerStay_;
        case TriggerType::Exit: return &triggerExit_;
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return nullptr;
}

void SubscribableCollider::Subscribe(TriggerType type, TriggerHandler handler) {
    Subscriptions* subscriptions = Find(type);
    if (!handler || subscriptions == nullptr) return;
    std::lock_guard guard(subscriptions->lock);
    auto& entries = subscriptions->entries;
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Subscription& s) { return s.handler == handler; });
    if (found != entries.end()) {
        ++found->count;
        return;
    }
    entries.push_back({std::move(handler), 1});
}

void SubscribableCollider::Unsubscribe(TriggerType type, const TriggerHandler& handler) {
    Subscriptions* subscriptions = Find(type);
    if (!handler || subscriptions == nullptr) return;
    std::lock_guard guard(subscriptions->lock);
    auto& entries = subscriptions->entries;
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Subscription& s) { return s.handler == handler; });
    if (found == entries.end()) return;
    if (--found->count <= 0) entries.erase(found);
}

void SubscribableCollider::Raise(Subscriptions& subscriptions, engine::Collider& other) {
    std::vector<TriggerHandler> calls;
    {
        std::lock_guard guard(subscriptions.lock);
        // Counts of 2 for A and 1 for B give the calls A, A, B.
        for (const Subscription& s : subscriptions.entries) calls.insert(calls.end(), static_cast<std::size_t>(s.count), s.handler);
    }
    // Runs unlocked, since a handler that subscribes to this list would lock the same
    // non-recursive mutex again. A handler removed during this loop still gets its remaining
    // calls.
    for (const TriggerHandler& call : calls) call(other);
}

void SubscribableCollider::Reflect(engine::Fields<SubscribableCollider>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("usedCollider", &SubscribableCollider::usedCollider);
}

}  // namespace gloam
