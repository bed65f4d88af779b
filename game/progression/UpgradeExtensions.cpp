#include "game/progression/UpgradeExtensions.h"

#include <algorithm>
#include <functional>

#include "engine/assets/DataAsset.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

using Removal = std::function<bool(const UpgradeData&)>;

int RemoveWhere(UpgradePool& pool, const Removal& remove) {
    const auto removed = std::erase_if(pool.items, [&](const auto& item) { return item.element != nullptr && remove(*item.element); });
    if (removed > 0) pool.RecalculateWeights();
    return static_cast<int>(removed);
}

template <class Entry>
UpgradePool Helper(const WeightedCollection<Entry>& entries) {
    UpgradePool pool;
    for (const auto& item : entries) {
        if (item.element.upgrade == nullptr) continue;
        pool.items.emplace_back(engine::DataAsset::Clone(*item.element.upgrade), item.weight);
    }
    pool.RecalculateWeights();
    return pool;
}

template <class Entry>
const WeightedItem<Entry>* EntryOf(const WeightedCollection<Entry>& entries, const UpgradeData& upgrade) {
    for (const auto& item : entries) {
        if (item.element.upgrade != nullptr && item.element.upgrade->IsSameUpgrade(upgrade)) return &item;
    }
    return nullptr;
}

// Sets the weight of every multi-level entry found in the table to `weightOf(table item, pool upgrade)`.
template <class Entry, class WeightOf>
int Reweigh(UpgradePool& pool, const WeightedCollection<Entry>& entries, WeightOf weightOf) {
    int changed = 0;
    for (auto& item : pool.items) {
        if (item.element == nullptr) continue;
        const WeightedItem<Entry>* entry = EntryOf(entries, *item.element);
        if (entry == nullptr || entry->element.upgrade->maxLevel() < 2) continue;
        const float weight = weightOf(*entry, *item.element);
        if (weight == item.weight) continue;
        item.weight = weight;
        ++changed;
    }
    if (changed > 0) pool.RecalculateWeights();
    return changed;
}

// The factor of the level offered; a list shorter than the levels reads its last value, an empty one 1.
float LevelFactor(const std::vector<float>& weightPerLevel, const UpgradeData& offered) {
    if (weightPerLevel.empty()) return 1.0f;
    const int last = static_cast<int>(weightPerLevel.size()) - 1;
    const int index = std::clamp(offered.currentLevel - 1, 0, std::min(offered.maxLevel(), last));
    return weightPerLevel[static_cast<std::size_t>(index)];
}

}  // namespace

std::shared_ptr<UpgradeData> UpgradeExtensions::GetUpgrade(const UpgradeList& list, const UpgradeData& upgrade) {
    for (const auto& owned : list) {
        if (owned != nullptr && owned->IsSameUpgrade(upgrade)) return owned;
    }
    return nullptr;
}

UpgradePool UpgradeExtensions::GetHelper(const WeightedCollection<UpgradesTable::Entry>& entries) { return Helper(entries); }

UpgradePool UpgradeExtensions::GetHelper(const WeightedCollection<TechTreeUpgradesTable::Entry>& entries) {
    return Helper(entries);
}

int UpgradeExtensions::UpdateLevels(UpgradePool& pool, const UpgradeList& owned) {
    int changed = 0;
    for (auto& item : pool.items) {
        if (item.element == nullptr || item.element->maxLevel() < 2) continue;
        std::shared_ptr<UpgradeData> copy = GetUpgrade(owned, *item.element);
        if (copy == nullptr) continue;
        item.element->currentLevel = std::clamp(copy->currentLevel + 1, 1, std::max(copy->maxLevel(), 1));
        ++changed;
    }
    return changed;
}

int UpgradeExtensions::UpdateWeights(UpgradePool& pool, const WeightedCollection<UpgradesTable::Entry>& entries) {
    return Reweigh(pool, entries, [](const WeightedItem<UpgradesTable::Entry>& entry, const UpgradeData& offered) {
        return entry.weight * LevelFactor(entry.element.weightPerLevel, offered);
    });
}

int UpgradeExtensions::UpdateWeights(UpgradePool& pool, const WeightedCollection<TechTreeUpgradesTable::Entry>& entries) {
    return Reweigh(pool, entries,
                   [](const WeightedItem<TechTreeUpgradesTable::Entry>& entry, const UpgradeData&) { return entry.weight; });
}

int UpgradeExtensions::RemoveRequiredNotMet(UpgradePool& pool, const UpgradeList& owned) {
    return RemoveWhere(pool, [&](const UpgradeData& upgrade) {
        if (upgrade.requiresUpgrades.empty()) return false;
        return std::none_of(upgrade.requiresUpgrades.begin(), upgrade.requiresUpgrades.end(),
                            [&](const auto& required) { return required != nullptr && ContainsUpgrade(owned, *required); });
    });
}

int UpgradeExtensions::RemoveMaxLevel(UpgradePool& pool, const UpgradeList& owned) {
    return RemoveWhere(pool, [&](const UpgradeData& upgrade) {
        std::shared_ptr<UpgradeData> copy = GetUpgrade(owned, upgrade);
        return copy != nullptr && copy->currentLevel == upgrade.maxLevel();
    });
}

int UpgradeExtensions::RemoveBlockedBy(UpgradePool& pool, const UpgradeData& upgrade) {
    int removed = 0;
    for (const auto& blocked : upgrade.blocksUpgrades) {
        if (blocked == nullptr) continue;
        removed += RemoveWhere(pool, [&](const UpgradeData& entry) { return entry.IsSameUpgrade(*blocked); });
    }
    return removed;
}

int UpgradeExtensions::RemoveBlockedBy(UpgradePool& pool, const UpgradeList& list) {
    int removed = 0;
    for (const auto& upgrade : list) {
        if (upgrade != nullptr) removed += RemoveBlockedBy(pool, *upgrade);
    }
    return removed;
}

std::string UpgradeExtensions::GetRuntimeUpgradeFormattedName(const UpgradeData& upgrade) {
    const bool multiLevel = upgrade.maxLevel() >= 2;
    std::string name = upgrade.title;
    if (multiLevel) name += " " + UtilityFunctions::Arabic2Roman(upgrade.currentLevel);
    if (multiLevel && upgrade.currentLevel == upgrade.maxLevel()) name += " (MAX)";
    return name;
}

}  // namespace gloam
