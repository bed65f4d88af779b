#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

namespace gloam {

// Holds its object's world rotation at the identity every frame, however its parents turn.
class KeepRotation final : public engine::Behaviour {
public:
    void Update() override;

    static void Reflect(engine::Fields<KeepRotation>& fields);
};

}  // namespace gloam
