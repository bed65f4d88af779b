#pragma once

#include <map>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/QualitySettingsPreset.h"
#include "game/ui/IQualityPresets.h"

namespace gloam {

// Applies a quality preset: the engine quality level it names and the scene objects shown only under it.
// The main menu applies its own preset without storing it; a level applies and stores the player's.
class QualitySettingsManager final : public MonoSingleton<QualitySettingsManager>, public IQualityPresets {
public:
    using PresetType = QualitySettingsPreset::PresetType;
    static constexpr const char* currentSettingKey = "CURRENT_QUALITY_SETTING";

    std::shared_ptr<GeneralGameSettings> gameSettings;
    engine::Ref<engine::GameObject> midSettingsContainer;
    engine::Ref<engine::GameObject> highSettingsContainer;
    engine::Ref<engine::GameObject> epicSettingsContainer;

    PresetType CurrentPresetType() const { return _currentPresetType; }
    // A type without its preset asset keeps the engine's level as it is and only switches the containers.
    void ChangeQualityPreset(PresetType newPresetType, bool save);
    void SetLevelQuality() override;
    void ApplyMainMenuPreset();
    void ActivateSettingsDependentContainers();

    void PostAwake() override;
    void Start() override;

    static void Reflect(engine::Fields<QualitySettingsManager>& fields);

private:
    PresetType _currentPresetType = PresetType::Mid;
    std::map<PresetType, std::shared_ptr<QualitySettingsPreset>> _presets;
};

}  // namespace gloam
