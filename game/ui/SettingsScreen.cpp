/*
 * Connects the settings controls to the quality and audio managers and keeps what they display in
 * step with them. Start wires the two navigation buttons once, while Show rewires the quality
 * options and the audio toggles each time the screen opens, so they reflect changes made
 * elsewhere. The managers hold the actual state: a tap changes the manager first, then the display
 * is read back from it.
 */
#include "game/ui/SettingsScreen.h"

#include <utility>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/foundation/AudioSettings.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/QualitySettingsManager.h"
#include "game/ui/UIFlow.h"

namespace gloam {
namespace {

// The toggle shows `isOn`; its button's only click handler flips the switch and shows the result.
template <class Flip, class Read>
void Wire(ColoredDotToggle* toggle, bool isOn, Flip flip, Read read) {
    if (toggle == nullptr) return;
    toggle->SetActive(isOn);
    UIButton* button = toggle->button.Get();
    if (button == nullptr) return;
    engine::Ref<ColoredDotToggle> shown(toggle);
    // Wire runs on each opening, so the old handler has to go. With two handlers, one tap would
    // flip the setting twice and leave it as it was.
    button->onClick.Clear();
    button->onClick.Add([shown, flip, read] {
        AudioSettings* audio = AudioSettings::Instance().Get();
        if (audio == nullptr) return;
        flip(*audio);
        // The state is read back after the flip instead of being tracked here, so the toggle shows
        // what AudioSettings really holds. The flip still happens if the toggle itself is gone.
        if (ColoredDotToggle* live = shown.Get()) live->SetActive(read(*audio));
    });
}

}  // namespace

void SettingsScreen::Start() {
    // The handlers hold a Ref, so a tap after the screen is destroyed does nothing.
    engine::Ref<SettingsScreen> self(this);
    if (engine::Button* button = btnContinue.Get()) {
        button->onClick.Add([self] {
            if (SettingsScreen* screen = self.Get()) screen->OnBTNContinue();
        });
    }
    if (engine::Button* button = btnGiveUp.Get()) {
        button->onClick.Add([self] {
            if (SettingsScreen* screen = self.Get()) screen->OnBTNGiveUpTap();
        });
    }
}

void SettingsScreen::Show(engine::GameObject* source, OnDone onDone) {
    // The base class shows the screen and takes over `onDone`, which is moved and must not be used
    // afterwards.
    UIScreen::Show(source, std::move(onDone));
    SetupQualitySettingsOptions();
    SetupAudioSettingsToggles();
}

void SettingsScreen::SetupQualitySettingsOptions() {
    for (const auto& option : qualitySettingsOptions) {
        QualitySettingsOption* live = option.Get();
        UIButton* button = live != nullptr ? live->button.Get() : nullptr;
        if (button == nullptr) continue;
        // Cleared for the same reason as in Wire: reopening the screen would otherwise stack up
        // handlers. This also removes handlers added to these buttons elsewhere in code.
        button->onClick.Clear();
        // `option` is captured by value, so the handler keeps its own Ref after the loop has
        // ended.
        button->onClick.Add([self = engine::Ref<SettingsScreen>(this), option] {
            QualitySettingsOption* chosen = option.Get();
            QualitySettingsManager* quality = QualitySettingsManager::Instance().Get();
            // Tapping the option already in use changes nothing, so the preset is not applied
            // again.
            if (chosen == nullptr || chosen->Active() || quality == nullptr) return;
            quality->ChangeQualityPreset(chosen->settingsPreset, true);
            if (SettingsScreen* screen = self.Get()) screen->SelectQualityOption();
        });
    }
    // Marks the current preset on opening, before any tap.
    SelectQualityOption();
}

void SettingsScreen::SelectQualityOption() {
    QualitySettingsManager* quality = QualitySettingsManager::Instance().Get();
    if (quality == nullptr) return;
    // Each option is set on or off, not just the new one, so the previous choice is cleared in the
    // same pass. Options that share a preset light up together.
    for (const auto& option : qualitySettingsOptions) {
        if (QualitySettingsOption* live = option.Get()) live->SetActive(live->settingsPreset == quality->CurrentPresetType());
    }
}

void SettingsScreen::SetupAudioSettingsToggles() {
    AudioSettings* audio = AudioSettings::Instance().Get();
    // Without audio settings the toggles keep their previous look and handlers.
    if (audio == nullptr) return;
    Wire(
        soundToggle.Get(), audio->SoundOn(), [](AudioSettings& a) { a.ToggleSound(); },
        [](const AudioSettings& a) { return a.SoundOn(); });
    Wire(
        musicToggle.Get(), audio->MusicOn(), [](AudioSettings& a) { a.ToggleMusic(); },
        [](const AudioSettings& a) { return a.MusicOn(); });
}

void SettingsScreen::OnBTNContinue() {
    UIFlow* flow = UIFlow::Instance().Get();
    engine::Button* button = btnContinue.Get();
    // Closing works without the button too; the source is then null.
    if (flow != nullptr) flow->CloseActiveScreen(button != nullptr ? &button->gameObject() : nullptr);
}

void SettingsScreen::OnBTNGiveUpTap() {
    UIFlow* flow = UIFlow::Instance().Get();
    LevelHUDController* hud = LevelHUDController::Instance().Get();
    // The give-up screen belongs to the level's HUD, so where there is no HUD the tap does
    // nothing.
    IScreen* giveUp = hud != nullptr ? hud->giveUpScreen.type() : nullptr;
    if (flow != nullptr && giveUp != nullptr) flow->GoToScreen(&gameObject(), giveUp, false);
}

void SettingsScreen::Reflect(engine::Fields<SettingsScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Field("qualitySettingsOptions", &SettingsScreen::qualitySettingsOptions);
    fields.Field("soundToggle", &SettingsScreen::soundToggle);
    fields.Field("musicToggle", &SettingsScreen::musicToggle);
    fields.Field("btnContinue", &SettingsScreen::btnContinue);
    fields.Field("btnGiveUp", &SettingsScreen::btnGiveUp);
}

}  // namespace gloam
