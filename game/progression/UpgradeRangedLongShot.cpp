/*
 * Copies the current row's factor and offset into the hero's long shot ability, then switches it
 * on. A hero without that ability is left as it is.
 */
#include "game/progression/UpgradeRangedLongShot.h"

#include "engine/assets/Reflection.h"
#include "game/hero/LongShot.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeRangedLongShot::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("distanceAsDamageMultiplier", &Level::distanceAsDamageMultiplier);
    fields.Field("distanceRemapOffset", &Level::distanceRemapOffset);
}

void UpgradeRangedLongShot::Activate(PlayerCharacter& hero) {
    auto* longShot = hero.GetAbility<LongShot>();
    if (longShot == nullptr) return;
    longShot->distanceAsDamageMultiplier = CurrentLevel().distanceAsDamageMultiplier;
    longShot->distanceRemapOffset = CurrentLevel().distanceRemapOffset;
    // Comes after the two numbers, so whatever reacts to the switch already finds them set.
    longShot->isActive.SetValue(true);
}

void UpgradeRangedLongShot::Reflect(engine::Fields<UpgradeRangedLongShot>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeRangedLongShot::levels);
}

}  // namespace gloam
