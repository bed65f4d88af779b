/*
 * Gathers the game-wide options in one asset, with defaults in the members and Reflect listing
 * those that data can set.
 */
#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "game/foundation/OnCharacterHitUXOptions.h"
#include "game/foundation/GameplayType.h"
#include "game/foundation/QualitySettingsPreset.h"
#include "game/foundation/StatBarOptions.h"

namespace gloam {

// The one global settings asset: edition, quality presets, upgrade offers and per-fighter feedback options.
class GeneralGameSettings final : public engine::DataAsset {
public:
    // The member has the same name as its type and hides it inside the class, so the type must be
    // written with its namespace.
    gloam::GameplayType GameplayType = gloam::GameplayType::MOBILE;
    QualitySettingsPreset::PresetType mainMenuQualityPresetType = QualitySettingsPreset::PresetType::Mid;
    QualitySettingsPreset::PresetType firstRunDefaultQualityPresetType = QualitySettingsPreset::PresetType::Mid;
    // The presets start null and are shared; the two preset types above are separate values and
    // default to Mid.
    std::shared_ptr<QualitySettingsPreset> midQualityPreset;
    std::shared_ptr<QualitySettingsPreset> highQualityPreset;
    std::shared_ptr<QualitySettingsPreset> epicQualityPreset;
    int choicesPerUpgrade = 2;
    bool continueGives3Lives = true;
    bool showLevelProgressTracker = false;
    // Player, enemies and bosses each have their own copy, so changing one leaves the others
    // alone.
    OnCharacterHitUXOptions playerOnHitUXOptions;
    OnCharacterHitUXOptions enemyOnHitUXOptions;
    OnCharacterHitUXOptions bossOnHitUXOptions;
    StatBarOptions playerSpatialUIOptions;
    StatBarOptions enemySpatialUIOptions;
    StatBarOptions bossSpatialUIOptions;

    static void Reflect(engine::Fields<GeneralGameSettings>& fields);
};

}  // namespace gloam
