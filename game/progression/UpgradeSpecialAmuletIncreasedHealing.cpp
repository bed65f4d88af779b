/*
 * Sets the healing amulet's heal per tick from the current row.
 */
#include "game/progression/UpgradeSpecialAmuletIncreasedHealing.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserAmuletHeal.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeSpecialAmuletIncreasedHealing::Activate(PlayerCharacter& hero) {
    // Replaces the amount instead of adding to it; without such an amulet in the special slot's
    // weapons, nothing happens.
    if (auto* amulet = HeroLoadout::Weapon<UserAmuletHeal>(hero, AttackType::Special)) amulet->healPerTick = CurrentLevel().value;
}

void UpgradeSpecialAmuletIncreasedHealing::Reflect(engine::Fields<UpgradeSpecialAmuletIncreasedHealing>& fields) {
    fields.Base<UpgradeSingleValuePerLevel>();
}

}  // namespace gloam
