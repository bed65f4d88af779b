/*
 * Maps each member of the global settings to a field name, giving the fighters' feedback options
 * one entry per player, enemy and boss.
 */
#include "game/foundation/GeneralGameSettings.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void GeneralGameSettings::Reflect(engine::Fields<GeneralGameSettings>& fields) {
    using S = GeneralGameSettings;
    // The quoted name is separate from the member pointer: renaming the member alone leaves the
    // field name as it was, while editing the string changes the name that data must use.
    fields.Field("GameplayType", &S::GameplayType);
    fields.Field("mainMenuQualityPresetType", &S::mainMenuQualityPresetType);
    fields.Field("firstRunDefaultQualityPresetType", &S::firstRunDefaultQualityPresetType);
    fields.Field("midQualityPreset", &S::midQualityPreset);
    fields.Field("highQualityPreset", &S::highQualityPreset);
    fields.Field("epicQualityPreset", &S::epicQualityPreset);
    fields.Field("choicesPerUpgrade", &S::choicesPerUpgrade);
    fields.Field("continueGives3Lives", &S::continueGives3Lives);
    fields.Field("showLevelProgressTracker", &S::showLevelProgressTracker);
    fields.Field("playerOnHitUXOptions", &S::playerOnHitUXOptions);
    fields.Field("enemyOnHitUXOptions", &S::enemyOnHitUXOptions);
    fields.Field("bossOnHitUXOptions", &S::bossOnHitUXOptions);
    fields.Field("playerSpatialUIOptions", &S::playerSpatialUIOptions);
    fields.Field("enemySpatialUIOptions", &S::enemySpatialUIOptions);
    fields.Field("bossSpatialUIOptions", &S::bossSpatialUIOptions);
}

}  // namespace gloam
