/*
 * Tops up the hero's fire orbitals to the upgrade's level, then writes the current row's damage
 * and burn to the orbitals that TopUpOrbitals returns. The description placeholders read the same
 * row, so text and effect share their numbers.
 */
#include "game/progression/UpgradeFireOrbitals.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "game/hero/FireOrbital.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/OrbitalTopUp.h"

namespace gloam {

void UpgradeFireOrbitals::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("damagePerHit", &Level::damagePerHit);
    fields.Field("burnData", &Level::burnData);
}

void UpgradeFireOrbitals::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    // The count is the level itself, while the row is limited to the last one: with three rows,
    // level 4 asks for four orbitals that use the third row's values.
    for (FireOrbital* orbital : TopUpOrbitals<FireOrbital>(hero, currentLevel, orbitalPrefabPath)) {
        orbital->damagePerHit = row.damagePerHit;
        orbital->burnData.Set(row.burnData);
    }
}

// Each function looks up the row when called, so an upgrade without rows can register its
// placeholders and fails only when a row value is formatted.
void UpgradeFireOrbitals::RegisterPlaceholders() {
    RegisterPlaceholder("<numberOfOrbitals>", [this] { return std::to_string(currentLevel); });
    RegisterPlaceholder("<damagePerHit>", [this] { return PlainDecimal(CurrentLevel().damagePerHit); });
    RegisterPlaceholder("<chanceToApply>", [this] { return PlainDecimal(CurrentLevel().burnData.chanceToApply); });
    RegisterPlaceholder("<damagePerInterval>",
                        [this] { return PlainDecimal(CurrentLevel().burnData.damagePerInterval); });
    RegisterPlaceholder("<interval>", [this] { return PlainDecimal(CurrentLevel().burnData.interval); });
    RegisterPlaceholder("<duration>", [this] { return PlainDecimal(CurrentLevel().burnData.duration); });
}

void UpgradeFireOrbitals::Reflect(engine::Fields<UpgradeFireOrbitals>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("orbitalPrefabPath", &UpgradeFireOrbitals::orbitalPrefabPath);
    fields.Field("levels", &UpgradeFireOrbitals::levels);
}

}  // namespace gloam
