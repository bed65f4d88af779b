#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/combat/AttackType.h"
#include "game/foundation/MonoSingleton.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/progression/Currency.h"
#include "game/progression/TechTreeUpgradesTable.h"
#include "game/progression/UpgradeData.h"

namespace gloam {

struct PersistantSaveData;

// The run's wallet and progression state in a level scene. Coins, keys and the upgrades come back from the run
// record the save system broadcasts; the lives from the default save file.
class PlayerState final : public MonoSingleton<PlayerState> {
public:
    CoinsCurrency Coins;
    KeysCurrency Keys;
    LivesCurrency Lives;
    // Run-time copies of upgrade assets, one per class.
    std::vector<std::shared_ptr<UpgradeData>> activeUpgrades;
    // The prerolled next offer.
    std::vector<std::shared_ptr<UpgradeData>> pendingUpgrades;
    // The tree the pending offer came from; its next table follows a choice from it.
    std::shared_ptr<TechTreeUpgradesTable> pendingTechTreeTable;
    int killStreakCount = 0;

    const PlayerAttacksManager::ActiveAttackIds& ActiveAttackIds() const { return activeAttackIds_; }
    // Raises PlayerAttacksChanged, also when the ids stay the same.
    void SetActiveAttackIds(const PlayerAttacksManager::ActiveAttackIds& ids);
    void ChangeAttackLayout(int rangedId, int meleeId, int alternateId, int specialId);
    // Replaces the id of one slot; any other type sets the same layout again.
    void ChangeAttack(AttackType type, int newId);

    void Start() override;
    void ApplyRunRecord(const PersistantSaveData& record);

    static void Reflect(engine::Fields<PlayerState>& fields);

private:
    PlayerAttacksManager::ActiveAttackIds activeAttackIds_{0, 0, 0, 1};
};

}  // namespace gloam
