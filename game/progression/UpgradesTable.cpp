/*
 * Supplies the level-dependent weights of upgrade entries and, as a reward, asks UpgradeSystem to
 * start an offer.
 */
#include "game/progression/UpgradesTable.h"

#include "engine/assets/Reflection.h"
#include "game/progression/UpgradeSystem.h"

namespace gloam {

float UpgradesTable::Entry::weight() const {
    // With factors 1 and 0.5, index 1 gives 0.5 and index 2 gives 0. An entry without an upgrade
    // uses the first factor.
    const auto index = static_cast<std::size_t>(upgrade != nullptr ? upgrade->currentLevelToIndex() : 0);
    return index < weightPerLevel.size() ? weightPerLevel[index] : 0.0f;
}

void UpgradesTable::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    if (UpgradeSystem* system = UpgradeSystem::Instance().Get()) system->BeginUpgradeProcess();
}

void UpgradesTable::Entry::Reflect(engine::Fields<Entry>& fields) {
    fields.Field("upgrade", &Entry::upgrade);
    fields.Field("weightPerLevel", &Entry::weightPerLevel);
}

void UpgradesTable::Reflect(engine::Fields<UpgradesTable>& fields) {
    fields.Base<RewardData>();
    fields.Field("upgrades", &UpgradesTable::upgrades);
}

}  // namespace gloam
