/*
 * Brings the hero's orbitals up to the upgrade's level and writes the current row's damage and
 * lifesteal into the orbitals the top-up returns. The same row feeds the texts, so what the player
 * reads matches what was applied.
 */
#include "game/progression/UpgradeLifestealOrbitals.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "game/hero/LifestealOrbital.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/OrbitalTopUp.h"

namespace gloam {

void UpgradeLifestealOrbitals::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("damagePerHit", &Level::damagePerHit);
    fields.Field("lifestealPercentage", &Level::lifestealPercentage);
}

void UpgradeLifestealOrbitals::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    // The number of orbitals follows currentLevel, while their strength comes from the row. Both
    // values are assigned rather than added, so an orbital that is returned again simply takes the
    // new row's numbers.
    for (LifestealOrbital* orbital : TopUpOrbitals<LifestealOrbital>(hero, currentLevel, orbitalPrefabPath)) {
        orbital->damagePerHit = row.damagePerHit;
        orbital->lifestealPercentage = row.lifestealPercentage;
    }
}

void UpgradeLifestealOrbitals::RegisterPlaceholders() {
    // The count has no field in the row: at level 3 the text reads "3".
    RegisterPlaceholder("<numberOfOrbitals>", [this] { return std::to_string(currentLevel); });
    RegisterPlaceholder("<damagePerHit>", [this] { return PlainDecimal(CurrentLevel().damagePerHit); });
    RegisterPlaceholder("<lifestealPercentage>", [this] { return Percent(CurrentLevel().lifestealPercentage); });
}

void UpgradeLifestealOrbitals::Reflect(engine::Fields<UpgradeLifestealOrbitals>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("orbitalPrefabPath", &UpgradeLifestealOrbitals::orbitalPrefabPath);
    fields.Field("levels", &UpgradeLifestealOrbitals::levels);
}

}  // namespace gloam
