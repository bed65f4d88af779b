#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/AssetPath.h"

namespace gloam {

// How a level of an act shows on the progress bars.
class LevelProgressUIData final : public engine::DataAsset {
public:
    // Show the level progress bar in this level.
    bool shouldDisplayOnLevel = true;
    // Show this level on the act progress bar.
    bool shouldDisplayOnActProgressBar = true;
    AssetPath<engine::Sprite> icon;

    static void Reflect(engine::Fields<LevelProgressUIData>& fields);
};

}  // namespace gloam
