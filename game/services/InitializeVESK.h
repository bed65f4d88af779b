#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

namespace gloam {

// Starts the publisher's layer when the boot scene creates it; a later copy only gets its warning.
class InitializeVESK final : public engine::Behaviour {
public:
    void Awake() override;

    static void Reflect(engine::Fields<InitializeVESK>& fields);
};

}  // namespace gloam
