/*
 * Hands the current row to PlaceBombardment, which does the work on the hero, and supplies the
 * numbers for the description text.
 */
#include "game/progression/UpgradeBombardment.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "game/progression/BombardmentPlacement.h"

namespace gloam {

void UpgradeBombardment::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("orbitalsCount", &Level::orbitalsCount);
    fields.Field("damagePerHit", &Level::damagePerHit);
    fields.Field("projectileCountPerEnemy", &Level::projectileCountPerEnemy);
}

void UpgradeBombardment::Activate(PlayerCharacter& hero) {
    // The row holds totals for its level: if the first two rows have 1 and 2 orbitals, level 2
    // asks for 2, not for one more.
    const Level& row = CurrentLevel();
    PlaceBombardment(hero, false, row.orbitalsCount, row.damagePerHit, row.projectileCountPerEnemy);
}

void UpgradeBombardment::RegisterPlaceholders() {
    RegisterPlaceholder("<numberOfOrbitals>", [this] { return std::to_string(currentLevel); });
    // Looked up when the description is filled, so it shows the row of the level held at that
    // moment.
    RegisterPlaceholder("<damagePerHit>", [this] { return PlainDecimal(CurrentLevel().damagePerHit); });
    RegisterPlaceholder("<projectileCountPerEnemy>",
                        [this] { return std::to_string(CurrentLevel().projectileCountPerEnemy); });
}

void UpgradeBombardment::Reflect(engine::Fields<UpgradeBombardment>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeBombardment::levels);
}

}  // namespace gloam
