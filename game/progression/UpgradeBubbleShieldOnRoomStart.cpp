/*
 * At room start, finds the hero's bubble shield, gives it this upgrade's level and icon, switches
 * it on and then charges it. Without a hero or a shield it does nothing.
 */
#include "game/progression/UpgradeBubbleShieldOnRoomStart.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/hero/BubbleShield.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeBubbleShieldOnRoomStart::RoomStartAddBonuses() {
    PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>();
    BubbleShield* shield = hero != nullptr ? hero->GetAbility<BubbleShield>() : nullptr;
    if (shield == nullptr) return;
    shield->level = currentLevel;
    shield->iconPath = iconName.path;
    shield->isActive.SetValue(true);
    const float charges = CurrentLevel().value;
    // A whole counter against a float: 2.5 gives three charges, and 0 or less gives none.
    for (int given = 0; given < charges; ++given) shield->AddCharge();
}

void UpgradeBubbleShieldOnRoomStart::Reflect(engine::Fields<UpgradeBubbleShieldOnRoomStart>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
