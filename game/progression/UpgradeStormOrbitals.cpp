/*
 * Keeps the hero's storm orbitals in step with the upgrade's level. An activation has
 * TopUpOrbitals bring their number up to the level, then copies the current row's damage and
 * lightning values into the orbitals it returns. The placeholders read the same level and row, so
 * the card text and the orbitals agree.
 */
#include "game/progression/UpgradeStormOrbitals.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/StormOrbital.h"
#include "game/progression/OrbitalTopUp.h"

namespace gloam {

void UpgradeStormOrbitals::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("damagePerHit", &Level::damagePerHit);
    fields.Field("forkedLightningRadius", &Level::forkedLightningRadius);
    fields.Field("forkedLightningTargetCount", &Level::forkedLightningTargetCount);
    fields.Field("forkedLightningInterval", &Level::forkedLightningInterval);
    fields.Field("forkedLightningDamage", &Level::forkedLightningDamage);
}

void UpgradeStormOrbitals::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    // The level itself is the number asked for, so level 3 asks for three orbitals; the rows carry
    // no count of their own.
    for (StormOrbital* orbital : TopUpOrbitals<StormOrbital>(hero, currentLevel, orbitalPrefabPath)) {
        orbital->damagePerHit = row.damagePerHit;
        orbital->forkedLightningDamage = row.forkedLightningDamage;
        orbital->forkedLightningInterval = row.forkedLightningInterval;
        orbital->forkedLightningRadius = row.forkedLightningRadius;
        orbital->forkedLightningTargetCount = row.forkedLightningTargetCount;
    }
}

void UpgradeStormOrbitals::RegisterPlaceholders() {
    // Must stay the same number that Activate passes to TopUpOrbitals, or the text would promise a
    // different count.
    RegisterPlaceholder("<numberOfOrbitals>", [this] { return std::to_string(currentLevel); });
    RegisterPlaceholder("<damagePerHit>", [this] { return PlainDecimal(CurrentLevel().damagePerHit); });
}

void UpgradeStormOrbitals::Reflect(engine::Fields<UpgradeStormOrbitals>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("orbitalPrefabPath", &UpgradeStormOrbitals::orbitalPrefabPath);
    fields.Field("chainLightningAssetPath", &UpgradeStormOrbitals::chainLightningAssetPath);
    fields.Field("levels", &UpgradeStormOrbitals::levels);
}

}  // namespace gloam
