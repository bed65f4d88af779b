#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace gloam {

// The HUD's settings button: opens the HUD's settings screen through the navigation stack.
class BTNGameplaySettings final : public engine::Behaviour {
public:
    // Its own button when unset.
    engine::Ref<engine::Button> button;

    void Start() override;

    static void Reflect(engine::Fields<BTNGameplaySettings>& fields);

private:
    void Open();
};

}  // namespace gloam
