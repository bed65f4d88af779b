#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/progression/ActConfig.h"

namespace gloam {

// Disarms the hero's amulet heal for the rest of the scene when the current act is `whichAct`, then goes.
class DisarmAmuletInActsHack final : public engine::Behaviour {
public:
    std::shared_ptr<ActConfig> whichAct;

    void Start() override;

    static void Reflect(engine::Fields<DisarmAmuletInActsHack>& fields);
};

}  // namespace gloam
