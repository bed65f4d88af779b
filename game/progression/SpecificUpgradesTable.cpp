/*
 * Opens the upgrade process with this table passed by reference; without a hero or a live upgrade
 * system, a call changes nothing.
 */
#include "game/progression/SpecificUpgradesTable.h"

#include "engine/assets/Reflection.h"
#include "game/progression/UpgradeSystem.h"

namespace gloam {

void SpecificUpgradesTable::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    if (UpgradeSystem* system = UpgradeSystem::Instance().Get()) system->BeginUpgradeProcess(*this);
}

void SpecificUpgradesTable::Reflect(engine::Fields<SpecificUpgradesTable>& fields) { fields.Base<UpgradesTable>(); }

}  // namespace gloam
