#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

namespace gloam {

// The portal the hero rolls out of at a level's start: shown and hidden by switching its object.
class PortalVFX final : public engine::Behaviour {
public:
    void Show();
    void Hide();

    static void Reflect(engine::Fields<PortalVFX>& fields);
};

}  // namespace gloam
