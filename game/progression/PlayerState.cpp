/*
 * Fills the run's wallet, upgrades and attack layout, and tells listeners when the layout changes.
 * Start loads the lives itself and subscribes to the save system, whose run record then supplies
 * the rest through ApplyRunRecord.
 */
#include "game/progression/PlayerState.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"
#include "game/persistence/SaveSystem.h"

namespace gloam {

void PlayerState::Start() {
    Lives.Load(3);
    // Listeners show the loaded count.
    Lives.Set(Lives.amount);
    // The subscription holds a reference and looks it up on delivery, so a record arriving after
    // this state is gone is ignored.
    if (SaveSystem* saves = SaveSystem::Instance().Get()) {
        saves->onPersistantSaveLoaded.Subscribe([self = engine::Ref<PlayerState>(*this)](const PersistantSaveData& record) {
            if (PlayerState* live = self.Get()) live->ApplyRunRecord(record);
        });
    }
}

void PlayerState::ApplyRunRecord(const PersistantSaveData& record) {
    // Zeroed before adding, so the record replaces the wallet: 40 coins held and 25 recorded end
    // at 25, not 65. Lives and attack ids are left alone.
    Coins.Set(0);
    Coins.Add(record.coins);
    Keys.Set(0);
    Keys.Add(record.keys);
    activeUpgrades = record.activeUpgrades;
    pendingUpgrades = record.pendingUpgrades;
    pendingTechTreeTable = record.pendingTechTreeTable;
    killStreakCount = record.killStreakCount;
}

void PlayerState::SetActiveAttackIds(const PlayerAttacksManager::ActiveAttackIds& ids) {
    // Stored before the event, so listeners that read ActiveAttackIds see the new layout.
    activeAttackIds_ = ids;
    EventManager::TriggerEvent(EventManager::PlayerAttacksChanged, EventParam::Empty());
}

void PlayerState::ChangeAttackLayout(int rangedId, int meleeId, int alternateId, int specialId) {
    SetActiveAttackIds({rangedId, meleeId, alternateId, specialId});
}

void PlayerState::ChangeAttack(AttackType type, int newId) {
    // Edits a copy, so the other three slots keep their ids.
    PlayerAttacksManager::ActiveAttackIds ids = activeAttackIds_;
    switch (type) {
        case AttackType::Ranged: ids.RangedId = newId; break;
        case AttackType::Melee: ids.MeleeId = newId; break;
        case AttackType::Alternate: ids.AlternateId = newId; break;
        case AttackType::Special: ids.SpecialId = newId; break;
        default: break;
    }
    ChangeAttackLayout(ids.RangedId, ids.MeleeId, ids.AlternateId, ids.SpecialId);
}

void PlayerState::Reflect(engine::Fields<PlayerState>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("activeUpgrades", &PlayerState::activeUpgrades);
    fields.Field("pendingUpgrades", &PlayerState::pendingUpgrades);
    fields.Field("pendingTechTreeTable", &PlayerState::pendingTechTreeTable);
}

}  // namespace gloam
