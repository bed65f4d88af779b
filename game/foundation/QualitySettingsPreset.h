/*
 * Defines a data asset that pairs a preset type with an engine quality level, plus the name table
 * for that type.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"

namespace gloam {

// One quality preset: which engine quality level it stands for.
class QualitySettingsPreset final : public engine::DataAsset {
public:
    enum class PresetType { Mid = 0, High = 1, Epic = 2 };

    PresetType presetType = PresetType::Mid;
    int qualityLevel = 0;

    static void Reflect(engine::Fields<QualitySettingsPreset>& fields);
};

// The unnamed parameter only selects the overload; a new preset type needs a row here too.
inline engine::EnumDescription<QualitySettingsPreset::PresetType> ReflectEnum(QualitySettingsPreset::PresetType) {
    using enum QualitySettingsPreset::PresetType;
    return {"PresetType", {{"Mid", Mid}, {"High", High}, {"Epic", Epic}}};
}

}  // namespace gloam
