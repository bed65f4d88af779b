#pragma once

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

namespace gloam {

// The version the build was published as.
class GameVersion final : public engine::DataAsset {
public:
    std::string version = "0.0";
    int bundleVersionCode = 0;

    static void Reflect(engine::Fields<GameVersion>& fields);
};

}  // namespace gloam
