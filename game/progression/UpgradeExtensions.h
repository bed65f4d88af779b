#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/foundation/WeightedCollection.h"
#include "game/progression/TechTreeUpgradesTable.h"
#include "game/progression/UpgradeData.h"
#include "game/progression/UpgradesTable.h"

namespace gloam {

using UpgradeList = std::vector<std::shared_ptr<UpgradeData>>;
// Run-time copies of upgrades with their offer weights.
using UpgradePool = WeightedCollection<std::shared_ptr<UpgradeData>>;

// Lookups over owned lists and the steps that shape an offer pool. Upgrades are told apart by their exact
// class: a subclass is a different upgrade. Every removal recalculates the pool when it removed anything.
struct UpgradeExtensions {
    static std::shared_ptr<UpgradeData> GetUpgrade(const UpgradeList& list, const UpgradeData& upgrade);
    static bool ContainsUpgrade(const UpgradeList& list, const UpgradeData& upgrade) {
        return GetUpgrade(list, upgrade) != nullptr;
    }

    template <class T>
    static std::shared_ptr<T> GetUpgrade(const UpgradeList& list) {
        for (const auto& upgrade : list) {
            if (upgrade && typeid(*upgrade) == typeid(T)) return std::static_pointer_cast<T>(upgrade);
        }
        return nullptr;
    }
    template <class T>
    static bool ContainsUpgrade(const UpgradeList& list) {
        return GetUpgrade<T>(list) != nullptr;
    }

    // A new pool: a copy of each entry's upgrade with the entry's weight, in table order. Entries without an
    // upgrade are skipped.
    static UpgradePool GetHelper(const WeightedCollection<UpgradesTable::Entry>& entries);
    static UpgradePool GetHelper(const WeightedCollection<TechTreeUpgradesTable::Entry>& entries);

    // Entries of owned multi-level upgrades carry the next level, up to the owned copy's maximum.
    static int UpdateLevels(UpgradePool& pool, const UpgradeList& owned);
    // Multi-level entries weigh the table weight times the factor of the level offered.
    static int UpdateWeights(UpgradePool& pool, const WeightedCollection<UpgradesTable::Entry>& entries);
    // Multi-level entries weigh the table weight, whatever the level.
    static int UpdateWeights(UpgradePool& pool, const WeightedCollection<TechTreeUpgradesTable::Entry>& entries);

    // Entries that require upgrades of which none is owned.
    static int RemoveRequiredNotMet(UpgradePool& pool, const UpgradeList& owned);
    // Entries whose owned copy is at its last level.
    static int RemoveMaxLevel(UpgradePool& pool, const UpgradeList& owned);
    // Entries of the classes `upgrade` blocks.
    static int RemoveBlockedBy(UpgradePool& pool, const UpgradeData& upgrade);
    static int RemoveBlockedBy(UpgradePool& pool, const UpgradeList& list);

    // "Title", "Title II", "Title III (MAX)".
    static std::string GetRuntimeUpgradeFormattedName(const UpgradeData& upgrade);
};

}  // namespace gloam
