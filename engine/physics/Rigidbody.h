#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class Fields;

// Marks an object, and the colliders on it and below it, as one that moves. Trigger messages need a
// Rigidbody (or a CharacterController) on one side of the contact. There are no dynamics: it is always
// kinematic and moves only with its transform.
class Rigidbody final : public Component {
public:
    Rigidbody() { ++generation_; }
    ~Rigidbody() override { ++generation_; }

    // Grows whenever a Rigidbody comes or goes, so colliders can keep the one they found.
    static std::uint64_t generation() { return generation_; }

    static void Reflect(Fields<Rigidbody>& fields);

private:
    static inline std::uint64_t generation_ = 0;
};

}  // namespace engine
