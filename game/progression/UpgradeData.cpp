/*
 * Provides what the upgrade kinds share: turning a level into a row index, finding the hero to
 * activate on, filling description text and naming stat modifiers. Awake has the kind register its
 * placeholders, and GetFormattedDescription later runs them on the description. Modifiers carry
 * the title in their name, which is how a new level finds and removes the old one.
 */
#include "game/progression/UpgradeData.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/combat/CharacterStat.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

int UpgradeData::currentLevelToIndex() const {
    // Levels count from 1 and rows from 0: with three rows, level 2 gives 1, level 5 gives 2 and
    // level 0 gives 0. The inner max keeps the upper bound from being -1 without rows, which
    // std::clamp does not allow.
    return std::clamp(currentLevel - 1, 0, std::max(maxLevel() - 1, 0));
}

void UpgradeData::Activate() {
    // Kinds that override the hero version hide this one by name, so it is called through
    // UpgradeData.
    if (PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>()) Activate(*hero);
}

void UpgradeData::Activate(PlayerCharacter&) {}

std::string UpgradeData::GetFormattedTitle() const {
    return currentLevel >= 2 ? title + " " + UtilityFunctions::Arabic2Roman(currentLevel) : title;
}

std::string UpgradeData::GetFormattedDescription() const { return descriptionReplacer_.Fill(description); }

void UpgradeData::Awake() {
    // Clearing first keeps a second Awake from registering on top of the first.
    descriptionReplacer_.Clear();
    RegisterPlaceholders();
}

void UpgradeData::RegisterPlaceholder(std::string key, Replacer replacer) {
    descriptionReplacer_.Register(std::move(key), std::move(replacer));
}

std::shared_ptr<StatModifier> UpgradeData::TitledModifier(const StatModifier& row, ModifierDuration duration) const {
    return std::make_shared<StatModifier>(GetFormattedTitle(), row.value, row.type, duration);
}

void UpgradeData::ReplaceTitledModifier(CharacterStat& stat, std::shared_ptr<StatModifier> modifier) const {
    // An empty title is part of every name; it must not take another source's modifier.
    if (!title.empty()) stat.RemoveModifier(std::string_view(title));
    // Added only after the removal, because the new name contains the title as well and would be
    // removed with the old.
    stat.AddModifier(std::move(modifier));
}

// Gives the shortest text that reads back as the same float, so 0.1f becomes "0.1".
std::string UpgradeData::PlainDecimal(float value) { return fmt::format("{}", value); }

std::string UpgradeData::Percent(float fraction) { return UtilityFunctions::Percentage01To0100(fraction); }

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
