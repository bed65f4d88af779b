#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/GeneralGameSettings.h"

namespace gloam {

// The boot scene's one working part: loads the main menu of the gameplay type at once, without a transition.
class Preloading final : public engine::Behaviour {
public:
    std::shared_ptr<GeneralGameSettings> settings;

    void Start() override;

    static void Reflect(engine::Fields<Preloading>& fields);
};

}  // namespace gloam
