#pragma once

#include "engine/physics/CapsuleShape.h"

namespace engine {

// The capsule of a walking character. It stays upright in world space whatever the transform's rotation,
// and counts as a moving body for trigger messages, like a Rigidbody. Movement is not part of it yet.
class CharacterController final : public CapsuleShape {
public:
    WorldShape worldShape() const override;

    static void Reflect(Fields<CharacterController>& fields);
};

}  // namespace engine
