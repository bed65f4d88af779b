/*
 * Gives a critical-chance modifier to the hero's weapons each time a room is cleared. The work
 * hangs on the room-clear call; the class has no activation of its own.
 */
#include "game/progression/UpgradeRoomClearCriticalStrike.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserAttack.h"

namespace gloam {

// Every weapon of the attack manager: the hero's weapons sit on objects below its own.
void UpgradeRoomClearCriticalStrike::RoomClearedAddBonuses() {
    PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>();
    PlayerAttacksManager* attacks = hero != nullptr ? hero->attackManager.Get() : nullptr;
    if (attacks == nullptr) return;
    // Built once from the row of this moment and handed to each weapon, so a later level-up
    // changes only the bonuses still to come.
    auto modifier = TitledModifier(CurrentLevel().modifier, ModifierDuration::Permanent);
    for (UserAttack* weapon : attacks->GetAllAttacks()) weapon->criticalChance.AddModifier(modifier);
}

void UpgradeRoomClearCriticalStrike::Reflect(engine::Fields<UpgradeRoomClearCriticalStrike>& fields) {
    fields.Base<UpgradeStatModifierAsLevel>();
}

}  // namespace gloam
