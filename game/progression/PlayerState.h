#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/foundation/MonoSingleton.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// The run's progression state in a level scene. Only the owned upgrades are kept here so far; projectiles
// read their rows when they fire, steer and burst.
class PlayerState final : public MonoSingleton<PlayerState> {
public:
    // Run-time copies of upgrade assets, one per class.
    std::vector<std::shared_ptr<UpgradeData>> activeUpgrades;

    static void Reflect(engine::Fields<PlayerState>& fields);
};

}  // namespace gloam
