/*
 * Carries an upgrade offer from the draw to the pick and on to the next draw. The pool is built
 * once, in PostAwake or at the latest in Start, and a BeginUpgradeProcess overload then stores an
 * offer in PlayerState and opens the screen with a matching finalizer. ChooseUpgrade applies the
 * card and updates the pool before it runs that finalizer, which draws from the default pool or
 * from the pending tree table. Blocked and maxed upgrades leave the pool itself, while unmet
 * requirements are tested on a copy at each draw, since a later pick may meet them.
 */
#include "game/progression/UpgradeSystem.h"

#include <algorithm>

#include "engine/assets/DataError.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReferenceError.h"
#include "game/progression/IRoomBonusUpgrade.h"
#include "game/progression/PlayerState.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/UIFlow.h"

namespace gloam {

int UpgradeSystem::choicesPerUpgrade() const {
    if (gameSettings == nullptr) throw engine::DataError(DebugName() + ": field 'gameSettings' is not set");
    return gameSettings->choicesPerUpgrade;
}

bool UpgradeSystem::hasPendingUpgrades() const { return !State().pendingUpgrades.empty(); }

bool UpgradeSystem::hasPendingTreeTable() const { return State().pendingTechTreeTable != nullptr; }

// Throws instead of returning null, so callers can use the result unchecked. The room bonus
// methods test the singleton first because they may run without a PlayerState.
PlayerState& UpgradeSystem::State() const {
    PlayerState* state = PlayerState::Instance().Get();
    if (state == nullptr) throw engine::MissingReferenceError(DebugName() + ": the scene has no PlayerState to keep the upgrades");
    return *state;
}

const UpgradeList& UpgradeSystem::Owned() const { return State().activeUpgrades; }

UpgradeList UpgradeSystem::Draw(const UpgradePool& pool) const { return pool.GetWeightedItems(choicesPerUpgrade(), false); }

void UpgradeSystem::PostAwake() { BuildPool(); }

void UpgradeSystem::BuildPool() {
    // The flag keeps the second call, from Start, from replacing a pool that is already in use. A
    // missing table is passed over here and reported by Start.
    if (poolBuilt_ || defaultUpgradeTable == nullptr) return;
    availableUpgrades = UpgradeExtensions::GetHelper(defaultUpgradeTable->upgrades);
    poolBuilt_ = true;
}

void UpgradeSystem::Start() {
    if (defaultUpgradeTable == nullptr) throw engine::DataError(DebugName() + ": field 'defaultUpgradeTable' is not set");
    BuildPool();
    // Starters join the owned list before the pool is filtered, so that what they block, and the
    // levels they already have, count from the first offer.
    TryAddStarterUpgrades();
    UpgradeExtensions::RemoveBlockedBy(availableUpgrades, Owned());
    RefreshPool();
}

void UpgradeSystem::TryAddStarterUpgrades() {
    if (!shouldAddStarterUpgrades) return;
    UpgradeList& owned = State().activeUpgrades;
    for (const auto& starter : starterUpgrades) {
        // An upgrade that is already owned is skipped, so running this again adds no second copy.
        if (starter == nullptr || UpgradeExtensions::ContainsUpgrade(owned, *starter)) continue;
        // A clone, because ChooseUpgrade writes currentLevel on owned upgrades and must not change
        // the starter asset.
        owned.push_back(engine::DataAsset::Clone(*starter));
    }
}

// Levels, maximum levels and weights of the pool brought up to date with the owned list.
void UpgradeSystem::RefreshPool() {
    // Levels come first, since the weight factor depends on the level being offered. The default
    // table must be set by now, as its entries are read for the weights.
    UpgradeExtensions::UpdateLevels(availableUpgrades, Owned());
    UpgradeExtensions::RemoveMaxLevel(availableUpgrades, Owned());
    UpgradeExtensions::UpdateWeights(availableUpgrades, defaultUpgradeTable->upgrades);
}

void UpgradeSystem::PrerollPendingFromDefaultUpgrades() {
    // Works on a copy, so an upgrade whose requirements are not met yet stays in the pool for
    // later draws.
    UpgradePool copy(availableUpgrades);
    UpgradeExtensions::RemoveRequiredNotMet(copy, Owned());
    UpgradeExtensions::RemoveBlockedBy(copy, Owned());
    State().pendingUpgrades = Draw(copy);
}

UpgradeList UpgradeSystem::GetFromAvailableUpgrades(int count, const UpgradeList& excluding) const {
    UpgradePool copy(availableUpgrades);
    // Cards blocked by one already in the offer are left out too, while requirements are judged by
    // what is owned, not by what is offered.
    UpgradeExtensions::RemoveBlockedBy(copy, excluding);
    UpgradeExtensions::RemoveRequiredNotMet(copy, Owned());
    std::erase_if(copy.items, [&](const auto& item) { return UpgradeExtensions::ContainsUpgrade(excluding, *item.element); });
    // Needed because the erase above works directly on the items, past the pool's own weight
    // bookkeeping.
    copy.RecalculateWeights();
    return copy.GetWeightedItems(count, false);
}

template <class Entry>
UpgradeList UpgradeSystem::TableOffer(const WeightedCollection<Entry>& entries) const {
    // The table gets the same treatment as the default pool, but in a local pool built anew for
    // each offer, so nothing removed here affects a later one.
    const UpgradeList& owned = Owned();
    UpgradePool pool = UpgradeExtensions::GetHelper(entries);
    UpgradeExtensions::RemoveBlockedBy(pool, owned);
    UpgradeExtensions::RemoveRequiredNotMet(pool, owned);
    UpgradeExtensions::UpdateLevels(pool, owned);
    UpgradeExtensions::RemoveMaxLevel(pool, owned);
    UpgradeExtensions::UpdateWeights(pool, entries);
    UpgradeList offer = Draw(pool);
    // With three choices and one drawn from the table, two are missing and come from the default
    // pool. The offer stays short if that pool runs out as well.
    const int missing = choicesPerUpgrade() - static_cast<int>(offer.size());
    if (missing > 0) {
        UpgradeList filling = GetFromAvailableUpgrades(missing, offer);
        offer.insert(offer.end(), filling.begin(), filling.end());
    }
    return offer;
}

void UpgradeSystem::BeginUpgradeProcess() {
    // A stored offer is shown again as it is, so reopening the screen does not reroll the cards.
    if (!hasPendingUpgrades()) PrerollPendingFromDefaultUpgrades();
    OpenChoiceScreen(hasPendingTreeTable() ? &UpgradeSystem::FinalizeTechTreeUpgrade : &UpgradeSystem::FinalizeDefaultUpgrade);
}

void UpgradeSystem::BeginUpgradeProcess(std::shared_ptr<TechTreeUpgradesTable> table) {
    if (table == nullptr) return;
    PlayerState& state = State();
    // The offer is drawn before the table is moved into the state, because the move leaves the
    // local pointer empty.
    state.pendingUpgrades = TableOffer(table->upgrades);
    state.pendingTechTreeTable = std::move(table);
    OpenChoiceScreen(&UpgradeSystem::FinalizeTechTreeUpgrade);
}

void UpgradeSystem::BeginUpgradeProcess(const SpecificUpgradesTable& table) {
    // Overwrites the stored offer but leaves a pending tree table in place;
    // FinalizeSpecificUpgrade goes back to that table after the pick.
    State().pendingUpgrades = TableOffer(table.upgrades);
    OpenChoiceScreen(&UpgradeSystem::FinalizeSpecificUpgrade);
}

void UpgradeSystem::OpenChoiceScreen(Finalizer finalizer) {
    if (!hasPendingUpgrades()) {
        engine::Log::Warning(DebugName() + ": no upgrade is left to offer; the level goes on without a choice");
        return;
    }
    // Kept without a screen too, so a choice made elsewhere (the debug menu) still finalises the offer.
    onFinalizeUpgrading_ = finalizer;
    LevelHUDController* hud = LevelHUDController::Instance().Get();
    IScreen* screen = hud != nullptr ? hud->upgradesScreen.type() : nullptr;
    UIFlow* flow = UIFlow::Instance().Get();
    if (screen == nullptr || flow == nullptr) {
        engine::Log::Warning(DebugName() + ": the level has no upgrade screen to show the offer on");
        return;
    }
    flow->GoToScreen(nullptr, screen, false);
}

void UpgradeSystem::ChooseUpgrade(const std::shared_ptr<UpgradeData>& chosen) {
    if (chosen == nullptr) return;
    UpgradeList& owned = State().activeUpgrades;
    std::shared_ptr<UpgradeData> applied = UpgradeExtensions::GetUpgrade(owned, *chosen);
    // An owned upgrade with several levels takes over the card's level: owned at 1 and offered at
    // 2, it becomes 2. A single-level upgrade is cloned again, so picking it twice leaves two
    // copies in the list.
    if (applied != nullptr && applied->maxLevel() > 1) {
        applied->currentLevel = chosen->currentLevel;
    } else {
        applied = engine::DataAsset::Clone(*chosen);
        owned.push_back(applied);
    }
    applied->Activate();
    // The pool is brought up to date before the finalizer runs, since that draws the next offer
    // from it.
    UpgradeExtensions::RemoveBlockedBy(availableUpgrades, *applied);
    RefreshPool();
    // Cleared before the call, so each continuation runs once. A choice made with no continuation
    // kept still applies the upgrade but draws no new offer.
    Finalizer finalizer = std::exchange(onFinalizeUpgrading_, nullptr);
    if (finalizer != nullptr) (this->*finalizer)(*applied);
}

void UpgradeSystem::FinalizeDefaultUpgrade(UpgradeData&) { PrerollPendingFromDefaultUpgrades(); }

void UpgradeSystem::FinalizeSpecificUpgrade(UpgradeData&) {
    PlayerState& state = State();
    if (state.pendingTechTreeTable == nullptr) {
        PrerollPendingFromDefaultUpgrades();
        return;
    }
    // The specific offer replaced the tree's stored cards, so they are drawn again from the table
    // that is still pending.
    state.pendingUpgrades = TableOffer(state.pendingTechTreeTable->upgrades);
}

void UpgradeSystem::FinalizeTechTreeUpgrade(UpgradeData& upgrade) {
    PlayerState& state = State();
    if (state.pendingTechTreeTable == nullptr) {
        PrerollPendingFromDefaultUpgrades();
        return;
    }
    const auto& entries = state.pendingTechTreeTable->upgrades;
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& item) {
        return item.element.upgrade != nullptr && item.element.upgrade->IsSameUpgrade(upgrade);
    });
    // A card that filled a gap from the default pool can have no entry in the tree table. The next
    // offer is then a default one, and the table stays pending.
    if (entry == entries.end()) {
        PrerollPendingFromDefaultUpgrades();
        return;
    }
    // Holds its own reference, because replacing the pending table below may free the old one, and
    // the entry with it.
    std::shared_ptr<TechTreeUpgradesTable> next = entry->element.nextUpgrades;
    // The end of a branch: the tree is dropped and default offers resume.
    if (next == nullptr) {
        state.pendingTechTreeTable = nullptr;
        PrerollPendingFromDefaultUpgrades();
        return;
    }
    state.pendingUpgrades = TableOffer(next->upgrades);
    state.pendingTechTreeTable = std::move(next);
}

void UpgradeSystem::UpdateRoomClearBonus() {
    if (!PlayerState::Instance()) return;
    std::vector<IRoomBonusUpgrade*> bonuses;
    const UpgradeList& owned = Owned();
    for (const auto& upgrade : owned) {
        // One bonus per class, from its first copy.
        if (upgrade == nullptr || UpgradeExtensions::GetUpgrade(owned, *upgrade) != upgrade) continue;
        if (auto* bonus = dynamic_cast<IRoomBonusUpgrade*>(upgrade.get())) bonuses.push_back(bonus);
    }
    // Bonuses with an equal order keep the order in which their upgrades are owned.
    std::stable_sort(bonuses.begin(), bonuses.end(),
                     [](const IRoomBonusUpgrade* a, const IRoomBonusUpgrade* b) { return a->roomClearOrder() < b->roomClearOrder(); });
    for (IRoomBonusUpgrade* bonus : bonuses) bonus->RoomClearedAddBonuses();
}

void UpgradeSystem::UpdateRoomStartBonus() {
    if (!PlayerState::Instance()) return;
    const UpgradeList& owned = Owned();
    for (const auto& upgrade : owned) {
        if (upgrade == nullptr || UpgradeExtensions::GetUpgrade(owned, *upgrade) != upgrade) continue;
        auto* bonus = dynamic_cast<IRoomBonusUpgrade*>(upgrade.get());
        // Start bonuses run in owned order; roomClearOrder plays no part here.
        if (bonus != nullptr && bonus->hasRoomStartBonus()) bonus->RoomStartAddBonuses();
    }
}

void UpgradeSystem::Reflect(engine::Fields<UpgradeSystem>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("gameSettings", &UpgradeSystem::gameSettings);
    fields.Field("defaultUpgradeTable", &UpgradeSystem::defaultUpgradeTable);
    fields.Field("shouldAddStarterUpgrades", &UpgradeSystem::shouldAddStarterUpgrades);
    fields.Field("starterUpgrades", &UpgradeSystem::starterUpgrades);
}

}  // namespace gloam
