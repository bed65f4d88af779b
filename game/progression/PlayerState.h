#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/foundation/MonoSingleton.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

// The run's progression state in a level scene. So far the owned upgrades (projectiles read their rows when
// they fire, steer and burst; the hero reads them when it starts) and the hero's active weapon ids.
class PlayerState final : public MonoSingleton<PlayerState> {
public:
    // Run-time copies of upgrade assets, one per class.
    std::vector<std::shared_ptr<UpgradeData>> activeUpgrades;

    const PlayerAttacksManager::ActiveAttackIds& ActiveAttackIds() const { return activeAttackIds_; }
    // Raises PlayerAttacksChanged, also when the ids stay the same.
    void SetActiveAttackIds(const PlayerAttacksManager::ActiveAttackIds& ids);

    static void Reflect(engine::Fields<PlayerState>& fields);

private:
    PlayerAttacksManager::ActiveAttackIds activeAttackIds_{0, 0, 0, 1};
};

}  // namespace gloam
