#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/foundation/MonoSingleton.h"
#include "game/progression/SpecificUpgradesTable.h"
#include "game/progression/TechTreeUpgradesTable.h"
#include "game/progression/UpgradeExtensions.h"
#include "game/progression/UpgradesTable.h"

namespace gloam {

class PlayerState;

// Decides which upgrade cards a level offers and applies the one picked. It keeps a pool of copies of the
// default table's upgrades at their next level and weight, stores every offer in the player state before the
// choice screen opens (so a save keeps it), and draws the next offer as soon as a card is picked.
class UpgradeSystem final : public MonoSingleton<UpgradeSystem> {
public:
    std::shared_ptr<GeneralGameSettings> gameSettings;
    std::shared_ptr<UpgradesTable> defaultUpgradeTable;
    bool shouldAddStarterUpgrades = false;
    std::vector<std::shared_ptr<UpgradeData>> starterUpgrades;
    // The offer pool: copies of the default upgrades with their offer level and weight.
    UpgradePool availableUpgrades;

    int choicesPerUpgrade() const;
    bool hasPendingUpgrades() const;
    bool hasPendingTreeTable() const;

    // The stored offer, or a fresh default one; a pending tree finalises the choice as a tree choice.
    void BeginUpgradeProcess();
    // An offer from the tree table, which becomes pending.
    void BeginUpgradeProcess(std::shared_ptr<TechTreeUpgradesTable> table);
    // An offer from the table with per-level weights.
    void BeginUpgradeProcess(const SpecificUpgradesTable& table);
    // Owns or levels up the chosen card, applies it to the hero, refreshes the pool and runs the
    // continuation of the offer it came from, which stores the next offer.
    void ChooseUpgrade(const std::shared_ptr<UpgradeData>& chosen);
    void UpdateRoomClearBonus();
    void UpdateRoomStartBonus();

    void PostAwake() override;
    void Start() override;

    static void Reflect(engine::Fields<UpgradeSystem>& fields);

private:
    using Finalizer = void (UpgradeSystem::*)(UpgradeData&);

    PlayerState& State() const;
    const UpgradeList& Owned() const;
    UpgradeList Draw(const UpgradePool& pool) const;
    void BuildPool();
    void TryAddStarterUpgrades();
    void RefreshPool();
    void PrerollPendingFromDefaultUpgrades();
    UpgradeList GetFromAvailableUpgrades(int count, const UpgradeList& excluding) const;
    template <class Entry>
    UpgradeList TableOffer(const WeightedCollection<Entry>& entries) const;
    // Opens the choice screen on the stored offer and keeps the continuation; an empty offer opens nothing.
    void OpenChoiceScreen(Finalizer finalizer);
    void FinalizeDefaultUpgrade(UpgradeData& upgrade);
    void FinalizeSpecificUpgrade(UpgradeData& upgrade);
    void FinalizeTechTreeUpgrade(UpgradeData& upgrade);

    Finalizer onFinalizeUpgrading_ = nullptr;
    bool poolBuilt_ = false;
};

}  // namespace gloam
