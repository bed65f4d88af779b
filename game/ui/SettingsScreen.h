#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/QualitySettingsOption.h"
#include "game/ui/ColoredDotToggle.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// The in-level pause screen: the quality presets, the sound and music switches, Continue (closes it; the level resumes when it
// was the only screen) and Give up (the HUD's give-up screen in its place).
class SettingsScreen final : public UIScreen {
public:
    std::vector<engine::Ref<QualitySettingsOption>> qualitySettingsOptions;
    engine::Ref<ColoredDotToggle> soundToggle;
    engine::Ref<ColoredDotToggle> musicToggle;
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnGiveUp;

    // Shows the preset in force and the switches as they stand at this moment and wires their clicks afresh.
    void Show(engine::GameObject* source, OnDone onDone) override;
    void OnBTNContinue();
    void OnBTNGiveUpTap();
    void SetupQualitySettingsOptions();
    // Marks exactly the option of the preset in force.
    void SelectQualityOption();
    void SetupAudioSettingsToggles();

    void Start() override;

    static void Reflect(engine::Fields<SettingsScreen>& fields);
};

}  // namespace gloam
