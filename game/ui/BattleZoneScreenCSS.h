#pragma once

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

namespace gloam {

// The two lines of the banner that announces a wave encounter.
class BattleZoneScreenCSS final : public engine::DataAsset {
public:
    std::string topText;
    std::string bottomText;

    static void Reflect(engine::Fields<BattleZoneScreenCSS>& fields);
};

}  // namespace gloam
