#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/AssetPath.h"
#include "game/progression/GameLevel.h"
#include "game/progression/GenericRequirement.h"

namespace gloam {

// One act: its levels in playing order, how it looks, and what unlocks it.
class ActConfig final : public engine::DataAsset {
public:
    // Unique; the key of the act's record in "ActData.stow".
    std::string key;
    std::string title = "ACT 1";
    std::string shopTitle = "Beach";
    engine::Color shopColor = engine::Color::white();
    AssetPath<engine::Sprite> coverIcon;
    AssetPath<engine::Sprite> menuBackground;
    std::vector<GameLevel> levels;
    bool unlockedByDefault = false;
    // None: unlocks at the next check.
    std::shared_ptr<GenericRequirement> unlockRequirement;

    static void Reflect(engine::Fields<ActConfig>& fields);
};

}  // namespace gloam
