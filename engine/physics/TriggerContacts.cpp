/*
 * Compares this step's touching collider pairs with the previous step's and sends exit, enter and
 * stay messages. Update merges the two sorted lists into events, swaps the new list in and only
 * then runs handlers, so a Forget made by a handler acts on the current pairs. Deliver rechecks
 * both colliders before sending and after each handler. The pair lists hold raw pointers that
 * sorting dereferences, so Forget must run before a listed collider is destroyed.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <tuple>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

auto Key(const ColliderPair& pair) { return std::make_tuple(pair.a->GetInstanceID(), pair.b->GetInstanceID()); }

bool Before(const ColliderPair& x, const ColliderPair& y) { return Key(x) < Key(y); }

bool Involves(const ColliderPair& pair, const Collider& collider) { return pair.a == &collider || pair.b == &collider; }

}  // namespace

void TriggerContacts::Update(std::vector<ColliderPair>& touching) {
    std::sort(touching.begin(), touching.end(), Before);
    events_.clear();
    enters_.clear();
    stays_.clear();
    // Both lists are sorted: walk them side by side.
    std::size_t old = 0;
    // With old pairs (1,2), (1,5) and new pairs (1,5), (3,4), the walk finds an exit for (1,2), a
    // stay for (1,5) and an enter for (3,4).
    std::size_t now = 0;
    while (old < pairs_.size() || now < touching.size()) {
        if (now == touching.size() || (old < pairs_.size() && Before(pairs_[old], touching[now]))) {
            Queue(Kind::Exit, pairs_[old++]);
        } else if (old == pairs_.size() || Before(touching[now], pairs_[old])) {
            enters_.push_back(touching[now++]);
        } else {
            stays_.push_back(touching[now]);
            ++old;
            ++now;
        }
    }
    // Enters and stays wait in their own lists because the walk finds the kinds interleaved, while
    // messages go out group by group.
    for (const ColliderPair& pair : enters_) Queue(Kind::Enter, pair);
    for (const ColliderPair& pair : stays_) Queue(Kind::Stay, pair);
    pairs_.swap(touching);
    for (const Event& event : events_) Deliver(event);
}

void TriggerContacts::Forget(const Collider& collider) {
    std::erase_if(pairs_, [&](const ColliderPair& pair) { return Involves(pair, collider); });
}

void TriggerContacts::Queue(Kind kind, const ColliderPair& pair) {
    // The registration numbers are captured now, so a collider whose number changes before
    // delivery makes the event stale.
    events_.push_back({kind, pair.a, pair.b, pair.a->registration_, pair.b->registration_});
}

bool TriggerContacts::StillRegistered(const Event& event) {
    Collider* a = event.a.Get();
    Collider* b = event.b.Get();
    return a != nullptr && b != nullptr && a->body_ != nullptr && b->body_ != nullptr &&
           a->registration_ == event.registrationA && b->registration_ == event.registrationB;
}

void TriggerContacts::Deliver(const Event& event) {
    if (!StillRegistered(event)) return;
    if (!Send(event, *event.a, *event.b)) return;
    Send(event, *event.b, *event.a);
}

bool TriggerContacts::Send(const Event& event, Collider& receiver, Collider& other) {
    // Both tables are indexed by Kind, so their order must stay Exit, Enter, Stay.
    static constexpr void (Component::*kHooks[])(Collider&) = {&Component::OnTriggerExit, &Component::OnTriggerEnter,
                                                                &Component::OnTriggerStay};
    static constexpr const char* kNames[] = {"OnTriggerExit", "OnTriggerEnter", "OnTriggerStay"};
    auto hook = kHooks[static_cast<int>(event.kind)];
    GameObject& object = receiver.gameObject();
    // A handler may add components; those hear from the next step on.
    const std::size_t count = object.components().size();
    // The live size is checked too, because a handler may also remove components.
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        RunGuarded(component, kNames[static_cast<int>(event.kind)], [&] { (component->*hook)(other); });
        if (!StillRegistered(event)) return false;
    }
    return true;
}

}  // namespace engine
