/*
 * Builds a weighted pool of upgrade offers from a table and shapes it by what is owned. GetHelper
 * clones the table's upgrades, UpdateLevels moves the clones of owned upgrades to their next
 * level, UpdateWeights recomputes their weights and the removal steps drop entries. For tables
 * with a factor per level, UpdateLevels has to run before UpdateWeights, because the factor is
 * read from the clone's level. The steps change the pool in place and return how many entries they
 * touched.
 */
#include "game/progression/UpgradeExtensions.h"

#include <algorithm>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/DataAsset.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

using Removal = std::function<bool(const UpgradeData&)>;
// Upgrades are told apart by their exact class; these maps find one in a single step, so that the offer
// steps stay linear in the sizes of the pool, the table and the owned list.
using ByClass = std::unordered_map<std::type_index, std::shared_ptr<UpgradeData>>;
using Classes = std::unordered_set<std::type_index>;

// The first upgrade of each class in the list, as a walk from its front finds it.
ByClass FirstOfEachClass(const UpgradeList& list) {
    // Null entries are skipped before the dereference that typeid needs to see the run-time class.
    // try_emplace leaves an existing key alone, so a later duplicate of a class is ignored, which
    // matches what GetUpgrade returns for the same list.
    ByClass first;
    for (const auto& upgrade : list) {
        if (upgrade != nullptr) first.try_emplace(typeid(*upgrade), upgrade);
    }
    return first;
}

std::shared_ptr<UpgradeData> Find(const ByClass& byClass, const UpgradeData& upgrade) {
    auto it = byClass.find(typeid(upgrade));
    return it == byClass.end() ? nullptr : it->second;
}

void AddBlocked(Classes& blocked, const UpgradeData& upgrade) {
    for (const auto& entry : upgrade.blocksUpgrades) {
        if (entry != nullptr) blocked.insert(typeid(*entry));
    }
}

// Entries without an element stay in the pool and never reach `remove`, so predicates can take a
// reference.
int RemoveWhere(UpgradePool& pool, const Removal& remove) {
    const auto removed = std::erase_if(pool.items, [&](const auto& item) { return item.element != nullptr && remove(*item.element); });
    if (removed > 0) pool.RecalculateWeights();
    return static_cast<int>(removed);
}

// Cloning keeps the shared assets unchanged when UpdateLevels later writes a level into the pool.
// Items go straight into `pool.items`, so the weights are recalculated once after the loop.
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

int RemoveClasses(UpgradePool& pool, const Classes& classes) {
    if (classes.empty()) return 0;
    return RemoveWhere(pool, [&](const UpgradeData& upgrade) { return classes.contains(typeid(upgrade)); });
}

// The pointers refer to items inside the table, so the map must not outlive the table or a change
// to it; Reweigh uses it within a single call.
template <class Entry>
using EntryByClass = std::unordered_map<std::type_index, const WeightedItem<Entry>*>;

// The first table item of each upgrade class.
template <class Entry>
EntryByClass<Entry> EntriesByClass(const WeightedCollection<Entry>& entries) {
    EntryByClass<Entry> first;
    for (const auto& item : entries) {
        if (item.element.upgrade != nullptr) first.try_emplace(typeid(*item.element.upgrade), &item);
    }
    return first;
}

// Sets the weight of every multi-level entry found in the table to `weightOf(table item, pool upgrade)`.
template <class Entry, class WeightOf>
int Reweigh(UpgradePool& pool, const WeightedCollection<Entry>& entries, WeightOf weightOf) {
    const auto byClass = EntriesByClass(entries);
    int changed = 0;
    for (auto& item : pool.items) {
        if (item.element == nullptr) continue;
        auto found = byClass.find(typeid(*item.element));
        if (found == byClass.end()) continue;
        const WeightedItem<Entry>* entry = found->second;
        // The table's upgrade decides here, not the pool's copy; with fewer than two levels the
        // entry keeps the weight it already has.
        if (entry->element.upgrade->maxLevel() < 2) continue;
        const float weight = weightOf(*entry, *item.element);
        // An equal weight is not counted, so a pass that changes nothing also skips the
        // recalculation.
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
    // With factors {1, 0.5} and level 3 of 5, `last` is 1 and index 2 is clamped to 1, giving 0.5.
    // The empty list has to return earlier, or `last` would be -1 and the clamp bounds would be
    // reversed.
    const int index = std::clamp(offered.currentLevel - 1, 0, std::min(offered.maxLevel(), last));
    return weightPerLevel[static_cast<std::size_t>(index)];
}

}  // namespace

// Returns the list's own instance, not a copy, so a caller can read the owned level from it; null
// when the class is not owned.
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
    const ByClass byClass = FirstOfEachClass(owned);
    int changed = 0;
    for (auto& item : pool.items) {
        if (item.element == nullptr || item.element->maxLevel() < 2) continue;
        std::shared_ptr<UpgradeData> copy = Find(byClass, *item.element);
        if (copy == nullptr) continue;
        // Owned at level 2 of 3 offers 3; owned at 3 stays at 3 and is still counted. The inner
        // max keeps the upper bound at 1 or more when the owned copy has no rows. Entries that are
        // not owned keep the level they were cloned with.
        item.element->currentLevel = std::clamp(copy->currentLevel + 1, 1, std::max(copy->maxLevel(), 1));
        ++changed;
    }
    return changed;
}

int UpgradeExtensions::UpdateWeights(UpgradePool& pool, const WeightedCollection<UpgradesTable::Entry>& entries) {
    return Reweigh(pool, entries, [](const WeightedItem<UpgradesTable::Entry>& entry, const UpgradeData& offered) {
        // Starts from the table weight rather than the pool's, so repeated calls don't compound:
        // table weight 4 with factor 0.5 gives 2 each time.
        return entry.weight * LevelFactor(entry.element.weightPerLevel, offered);
    });
}

int UpgradeExtensions::UpdateWeights(UpgradePool& pool, const WeightedCollection<TechTreeUpgradesTable::Entry>& entries) {
    return Reweigh(pool, entries,
                   [](const WeightedItem<TechTreeUpgradesTable::Entry>& entry, const UpgradeData&) { return entry.weight; });
}

int UpgradeExtensions::RemoveRequiredNotMet(UpgradePool& pool, const UpgradeList& owned) {
    const ByClass byClass = FirstOfEachClass(owned);
    auto met = [&](const auto& required) { return required != nullptr && byClass.contains(typeid(*required)); };
    return RemoveWhere(pool, [&](const UpgradeData& upgrade) {
        // none_of is true for an empty list, so without this check every upgrade without
        // requirements would be removed. A null requirement never counts as met.
        if (upgrade.requiresUpgrades.empty()) return false;
        return std::none_of(upgrade.requiresUpgrades.begin(), upgrade.requiresUpgrades.end(), met);
    });
}

int UpgradeExtensions::RemoveMaxLevel(UpgradePool& pool, const UpgradeList& owned) {
    const ByClass byClass = FirstOfEachClass(owned);
    return RemoveWhere(pool, [&](const UpgradeData& upgrade) {
        std::shared_ptr<UpgradeData> copy = Find(byClass, upgrade);
        // Compares the owned copy's level, not the offered one, so the result is the same before
        // or after UpdateLevels. An owned single-level upgrade, at level 1 of 1, is removed too.
        return copy != nullptr && copy->currentLevel == upgrade.maxLevel();
    });
}

int UpgradeExtensions::RemoveBlockedBy(UpgradePool& pool, const UpgradeData& upgrade) {
    Classes blocked;
    AddBlocked(blocked, upgrade);
    return RemoveClasses(pool, blocked);
}

int UpgradeExtensions::RemoveBlockedBy(UpgradePool& pool, const UpgradeList& list) {
    // Gathers the blocked classes of the whole list first, so the pool is walked and recalculated
    // at most once.
    Classes blocked;
    for (const auto& upgrade : list) {
        if (upgrade != nullptr) AddBlocked(blocked, *upgrade);
    }
    return RemoveClasses(pool, blocked);
}

std::string UpgradeExtensions::GetRuntimeUpgradeFormattedName(const UpgradeData& upgrade) {
    // A multi-level upgrade shows its numeral at level 1 too, unlike GetFormattedTitle. A
    // single-level one gets neither numeral nor "(MAX)", although its level equals its maximum.
    const bool multiLevel = upgrade.maxLevel() >= 2;
    std::string name = upgrade.title;
    if (multiLevel) name += " " + UtilityFunctions::Arabic2Roman(upgrade.currentLevel);
    if (multiLevel && upgrade.currentLevel == upgrade.maxLevel()) name += " (MAX)";
    return name;
}

}  // namespace gloam
