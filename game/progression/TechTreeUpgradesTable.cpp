/*
 * Starts an upgrade process from this table by handing the upgrade system a shared reference,
 * provided there is both a hero and a live system.
 */
#include "game/progression/TechTreeUpgradesTable.h"

#include "engine/assets/Reflection.h"
#include "game/progression/UpgradeSystem.h"

namespace gloam {

void TechTreeUpgradesTable::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    // shared_from_this needs the table to be owned by a shared_ptr already; a table on the stack
    // would throw here.
    if (UpgradeSystem* system = UpgradeSystem::Instance().Get()) system->BeginUpgradeProcess(shared_from_this());
}

void TechTreeUpgradesTable::Entry::Reflect(engine::Fields<Entry>& fields) {
    fields.Field("upgrade", &Entry::upgrade);
    fields.Field("nextUpgrades", &Entry::nextUpgrades);
}

void TechTreeUpgradesTable::Reflect(engine::Fields<TechTreeUpgradesTable>& fields) {
    fields.Base<RewardData>();
    fields.Field("upgrades", &TechTreeUpgradesTable::upgrades);
}

}  // namespace gloam
