#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

// Two touching colliders of a trigger contact, the lower instance id first.
struct ColliderPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
};

// The trigger contacts of the last fixed step, and the messages their changes send. Each step sends
// OnTriggerExit for the pairs that parted, then OnTriggerEnter for the new pairs, then OnTriggerStay for
// the pairs that touched at the step before as well; each group in pair order (by the instance ids of the
// two colliders). A message goes to every component of the first collider's object, then of the second's,
// disabled behaviours included.
class TriggerContacts {
public:
    // `touching` holds this step's pairs, each once, in any order; it is left holding the previous ones.
    void Update(std::vector<ColliderPair>& touching);
    // Drops the collider's pairs without a message: disabling, deactivating or destroying sends no exit.
    void Forget(const Collider& collider);
    const std::vector<ColliderPair>& pairs() const { return pairs_; }

private:
    enum class Kind { Exit, Enter, Stay };
    struct Event {
        Kind kind;
        Ref<Collider> a;
        Ref<Collider> b;
        std::uint32_t registrationA;
        std::uint32_t registrationB;
    };

    void Queue(Kind kind, const ColliderPair& pair);
    static void Deliver(const Event& event);
    // False once either collider was switched off, deactivated or destroyed since the step found the pair.
    static bool StillRegistered(const Event& event);
    static bool Send(const Event& event, Collider& receiver, Collider& other);

    std::vector<ColliderPair> pairs_;
    std::vector<ColliderPair> enters_;
    std::vector<ColliderPair> stays_;
    std::vector<Event> events_;
};

}  // namespace engine
