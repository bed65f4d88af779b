#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/UpgradesTable.h"

namespace gloam {

// An upgrades table whose payout offers its own entries, topped up from the default pool.
class SpecificUpgradesTable final : public UpgradesTable {
public:
    void GiveReward(PlayerCharacter* hero) override;

    static void Reflect(engine::Fields<SpecificUpgradesTable>& fields);
};

}  // namespace gloam
