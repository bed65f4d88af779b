#include "game/progression/UpgradeData.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

int UpgradeData::currentLevelToIndex() const {
    return std::clamp(currentLevel - 1, 0, std::max(maxLevel() - 1, 0));
}

void UpgradeData::Activate() {
    if (PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>()) Activate(*hero);
}

void UpgradeData::Activate(PlayerCharacter&) {}

void UpgradeData::ThrowNoLevels() const {
    throw engine::DataError(DebugName() + ": field 'levels' is empty; every upgrade needs a row per level");
}

void UpgradeData::Reflect(engine::Fields<UpgradeData>& fields) {
    fields.Field("currentLevel", &UpgradeData::currentLevel);
}

}  // namespace gloam
