/*
 * Registers the preset's type and its engine quality level by name, for loading from a data asset.
 */
#include "game/foundation/QualitySettingsPreset.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void QualitySettingsPreset::Reflect(engine::Fields<QualitySettingsPreset>& fields) {
    fields.Field("presetType", &QualitySettingsPreset::presetType);
    fields.Field("qualityLevel", &QualitySettingsPreset::qualityLevel);
}

}  // namespace gloam
