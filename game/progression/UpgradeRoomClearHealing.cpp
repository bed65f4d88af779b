/*
 * Turns the row's share of maximum hit points into a whole number and heals the hero by it when a
 * room is cleared. Without a hero it does nothing.
 */
#include "game/progression/UpgradeRoomClearHealing.h"

#include <cmath>
#include <memory>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/combat/Damage.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

// With a share of 0.25, a maximum of 90 gives 22.5 and heals 22, while 110 gives 27.5 and heals
// 28.
void UpgradeRoomClearHealing::RoomClearedAddBonuses() {
    PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>();
    if (hero == nullptr) return;
    // Rounded half to even, the default rounding mode.
    const float amount = std::nearbyint(CurrentLevel().value * hero->hitPoints.maxValue());
    hero->Heal(std::make_shared<Damage>(amount, false, AttackType::Ability));
}

void UpgradeRoomClearHealing::RegisterPlaceholders() {
    RegisterPlaceholder("<value>", [this] { return Percent(CurrentLevel().value); });
}

void UpgradeRoomClearHealing::Reflect(engine::Fields<UpgradeRoomClearHealing>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
