/*
 * Listens for clicks from start on and, at each click, asks the navigation flow to open whichever
 * settings screen the HUD holds at that moment.
 */
#include "game/ui/BTNGameplaySettings.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/UIFlow.h"

namespace gloam {

void BTNGameplaySettings::Start() {
    if (!button) button = GetComponent<engine::Button>();
    engine::Button* target = button.Get();
    if (target == nullptr) return;
    engine::Ref<BTNGameplaySettings> self(this);
    // The listener holds a Ref, so a click that comes after this component is gone does nothing.
    target->onClick.Add([self] {
        if (BTNGameplaySettings* live = self.Get()) live->Open();
    });
}

// Read at the click, so the PC swap of the settings screen has happened.
void BTNGameplaySettings::Open() {
    UIFlow* flow = UIFlow::Instance().Get();
    LevelHUDController* hud = LevelHUDController::Instance().Get();
    IScreen* settings = hud != nullptr ? hud->settingsScreen.type() : nullptr;
    engine::Button* source = button.Get();
    // The click is dropped when the flow, the HUD, its settings screen or the button is missing.
    if (flow == nullptr || settings == nullptr || source == nullptr) return;
    flow->GoToScreen(&source->gameObject(), settings, false);
}

void BTNGameplaySettings::Reflect(engine::Fields<BTNGameplaySettings>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("button", &BTNGameplaySettings::button);
}

}  // namespace gloam
