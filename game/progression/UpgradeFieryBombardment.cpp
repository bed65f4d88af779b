/*
 * Places bombardment orbitals on the hero from the current row, then gives the fiery ones their
 * burn. PlaceBombardment takes the count, damage and shots, while burn data and its effect are set
 * afterwards on the orbitals it returns.
 */
#include "game/progression/UpgradeFieryBombardment.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "game/hero/BombardmentOrbital.h"
#include "game/hero/FieryBombardmentOrbital.h"
#include "game/progression/BombardmentPlacement.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeFieryBombardment::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("orbitalsCount", &Level::orbitalsCount);
    fields.Field("damagePerHit", &Level::damagePerHit);
    fields.Field("projectileCountPerEnemy", &Level::projectileCountPerEnemy);
    fields.Field("burnData", &Level::burnData);
    fields.Field("dotDebuffVfx", &Level::dotDebuffVfx);
}

void UpgradeFieryBombardment::Activate(PlayerCharacter& hero) {
    // Reading the row first means an upgrade without rows fails before any orbital is placed.
    const Level& row = CurrentLevel();
    const auto placed = PlaceBombardment(hero, true, row.orbitalsCount, row.damagePerHit, row.projectileCountPerEnemy);
    for (BombardmentOrbital* orbital : placed) {
        auto* fire = dynamic_cast<FieryBombardmentOrbital*>(orbital);
        // The placed orbitals come back as the base type; one that is not fiery has no burn fields
        // and is skipped.
        if (fire == nullptr) continue;
        fire->burnData.Set(row.burnData);
        fire->burnDebuffVfx = HeroLoadout::LoadTemplate(row.dotDebuffVfx);
    }
}

// The functions capture `this` and read the level when called, so the text follows a level-up
// without registering again.
void UpgradeFieryBombardment::RegisterPlaceholders() {
    RegisterPlaceholder("<numberOfOrbitals>", [this] { return std::to_string(currentLevel); });
    RegisterPlaceholder("<damagePerHit>", [this] { return PlainDecimal(CurrentLevel().damagePerHit); });
    RegisterPlaceholder("<projectileCountPerEnemy>",
                        [this] { return std::to_string(CurrentLevel().projectileCountPerEnemy); });
}

void UpgradeFieryBombardment::Reflect(engine::Fields<UpgradeFieryBombardment>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeFieryBombardment::levels);
}

}  // namespace gloam
