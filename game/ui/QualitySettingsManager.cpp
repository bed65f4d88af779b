/*
 * Turns a preset type into an engine quality level and a visible container. PostAwake fills the
 * preset table from the settings, and both SetLevelQuality and ApplyMainMenuPreset go through
 * ChangeQualityPreset, which reads it. The current type drives the containers even when its preset
 * asset is absent.
 */
#include "game/ui/QualitySettingsManager.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/save/SaveStore.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

engine::SaveStore& Store() { return engine::Application::Current().GetService<engine::SaveStore>(); }

}  // namespace

void QualitySettingsManager::PostAwake() {
    // Without settings the table stays empty, so later changes log a warning and only switch
    // containers.
    if (gameSettings == nullptr) return;
    _presets[PresetType::Mid] = gameSettings->midQualityPreset;
    _presets[PresetType::High] = gameSettings->highQualityPreset;
    _presets[PresetType::Epic] = gameSettings->epicQualityPreset;
}

void QualitySettingsManager::Start() { ActivateSettingsDependentContainers(); }

void QualitySettingsManager::ChangeQualityPreset(PresetType newPresetType, bool save) {
    // Set before the lookup, because the container switch and the save below both read it, whether
    // or not an asset is found.
    _currentPresetType = newPresetType;
    auto found = _presets.find(newPresetType);
    if (found != _presets.end() && found->second != nullptr) {
        engine::Application::Current().GetService<engine::QualitySettings>().SetQualityLevel(found->second->qualityLevel);
    } else {
        engine::Log::Warning("QualitySettingsManager: no preset asset for this preset type; the quality level stays");
    }
    ActivateSettingsDependentContainers();
    if (save) Store().Save(currentSettingKey, static_cast<int>(_currentPresetType));
}

void QualitySettingsManager::SetLevelQuality() {
    // Mid is the last resort when there are no settings to name a first-run default.
    int fallback = static_cast<int>(gameSettings != nullptr ? gameSettings->firstRunDefaultQualityPresetType : PresetType::Mid);
    int stored = Store().Load(currentSettingKey, fallback);
    // A stored value this build does not know plays as the first-run default.
    if (stored < static_cast<int>(PresetType::Mid) || stored > static_cast<int>(PresetType::Epic)) stored = fallback;
    // Saving writes the resolved value back, so a first run stores its default and an unknown
    // stored value is replaced.
    ChangeQualityPreset(static_cast<PresetType>(stored), true);
}

void QualitySettingsManager::ApplyMainMenuPreset() {
    // Not saved, so the menu's preset cannot overwrite the player's choice that SetLevelQuality
    // loads later.
    ChangeQualityPreset(gameSettings != nullptr ? gameSettings->mainMenuQualityPresetType : PresetType::Mid, false);
}

void QualitySettingsManager::ActivateSettingsDependentContainers() {
    // All three go off before one goes on, so an object assigned to two slots still ends up
    // visible when either is chosen.
    UtilityFunctions::SetActive(midSettingsContainer.Get(), false);
    UtilityFunctions::SetActive(highSettingsContainer.Get(), false);
    UtilityFunctions::SetActive(epicSettingsContainer.Get(), false);
    // Any type other than High or Epic falls through to the Mid container.
    const auto& active = _currentPresetType == PresetType::High   ? highSettingsContainer
                         : _currentPresetType == PresetType::Epic ? epicSettingsContainer
                                                                  : midSettingsContainer;
    UtilityFunctions::SetActive(active.Get(), true);
}

void QualitySettingsManager::Reflect(engine::Fields<QualitySettingsManager>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("gameSettings", &QualitySettingsManager::gameSettings);
    fields.Field("midSettingsContainer", &QualitySettingsManager::midSettingsContainer);
    fields.Field("highSettingsContainer", &QualitySettingsManager::highSettingsContainer);
    fields.Field("epicSettingsContainer", &QualitySettingsManager::epicSettingsContainer);
}

}  // namespace gloam
