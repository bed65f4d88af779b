#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace gloam {

class IScreen;
class UIScreen;

// Lets the UI map's Cancel press a screen's back button, while that screen is on top of the navigation stack
// and the button is interactable: the button's click handlers run, then its submit handlers.
class BackButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    // Set by the screen above it when that screen is created.
    engine::Ref<UIScreen> screen;

    void Start() override;
    void OnCancel();

    static void Reflect(engine::Fields<BackButton>& fields);
};

}  // namespace gloam
