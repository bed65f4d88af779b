#pragma once

#include "engine/core/Behaviour.h"

namespace gloam {

// Keeps its scene object alive across scene loads.
class KeepObject final : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace gloam
