#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

namespace gloam {

// Keeps its scene object alive across scene loads.
class KeepObject final : public engine::Behaviour {
public:
    void Awake() override;
    static void Reflect(engine::Fields<KeepObject>& fields);
};

}  // namespace gloam
