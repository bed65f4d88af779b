#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/progression/TechTreeUpgradesTable.h"
#include "game/progression/UpgradeData.h"
#include "game/progression/UpgradesTable.h"

namespace gloam {

// Keeps upgrade assets and tables referenced by the scene; no behaviour.
class UpgradeCache final : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<UpgradeData>> upgrades;
    std::vector<std::shared_ptr<TechTreeUpgradesTable>> techTreesTables;
    std::vector<std::shared_ptr<UpgradesTable>> tables;

    static void Reflect(engine::Fields<UpgradeCache>& fields);
};

}  // namespace gloam
