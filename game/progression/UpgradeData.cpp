#include "game/progression/UpgradeData.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/foundation/TextReplace.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

int UpgradeData::currentLevelToIndex() const {
    return std::clamp(currentLevel - 1, 0, std::max(maxLevel() - 1, 0));
}

void UpgradeData::Activate() {
    if (PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>()) Activate(*hero);
}

void UpgradeData::Activate(PlayerCharacter&) {}

std::string UpgradeData::GetFormattedTitle() const {
    return currentLevel >= 2 ? title + " " + UtilityFunctions::Arabic2Roman(currentLevel) : title;
}

std::string UpgradeData::GetFormattedDescription() const {
    std::string text = description;
    for (const auto& [key, replacer] : descriptionReplacer_) text = ReplaceAll(std::move(text), key, replacer());
    return text;
}

void UpgradeData::Awake() {
    descriptionReplacer_.clear();
    RegisterPlaceholders();
}

void UpgradeData::RegisterPlaceholder(std::string key, Replacer replacer) {
    auto same = std::find_if(descriptionReplacer_.begin(), descriptionReplacer_.end(),
                             [&](const auto& entry) { return entry.first == key; });
    if (same != descriptionReplacer_.end()) {
        same->second = std::move(replacer);
        return;
    }
    descriptionReplacer_.emplace_back(std::move(key), std::move(replacer));
}

void UpgradeData::ThrowNoLevels() const {
    throw engine::DataError(DebugName() + ": field 'levels' is empty; every upgrade needs a row per level");
}

void UpgradeData::Reflect(engine::Fields<UpgradeData>& fields) {
    fields.Field("iconName", &UpgradeData::iconName);
    fields.Field("currentLevel", &UpgradeData::currentLevel);
    fields.Field("title", &UpgradeData::title);
    fields.Field("description", &UpgradeData::description);
    fields.Field("requiresUpgrades", &UpgradeData::requiresUpgrades);
    fields.Field("blocksUpgrades", &UpgradeData::blocksUpgrades);
}

}  // namespace gloam
