/*
 * Runs coins, keys and lives through single changes and checks the amount left, the value returned
 * and the events raised, then checks saving and the player's attack layout. A table row names its
 * currency by prefix, sets a starting amount, applies one change and compares the outcome. The
 * save tests share the fixture's app, so what one LivesCurrency stores can be read back by another
 * and directly from the SaveStore.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"
#include "game/foundation/EventManager.h"
#include "game/progression/Currency.h"
#include "game/progression/PlayerState.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::EventManager;

struct CurrencyCase {
    // The prefix picks the currency: "Coins" or "Keys" select those two, and anything else falls
    // through to lives.
    std::string name;
    int start;
    std::function<bool(gloam::Currency&)> change;  // what it returns, for Remove
    bool returns;
    int amount;
    std::vector<std::pair<std::string, int>> raised;
};

class CurrencyTest : public gloam::testing::SceneFixture, public ::testing::WithParamInterface<CurrencyCase> {
protected:
    void SetUp() override {
        LoadScene(3, "Level", [this](engine::Scene&) { Create("Events").AddComponent<EventManager>(); });
    }
};

TEST_P(CurrencyTest, ChangesStayAtOrAboveZeroAndRaiseTheirEvent) {
    const CurrencyCase& c = GetParam();
    gloam::CoinsCurrency coins;
    gloam::KeysCurrency keys;
    gloam::LivesCurrency lives;
    gloam::Currency& currency = c.name.starts_with("Coins") ? static_cast<gloam::Currency&>(coins)
                                : c.name.starts_with("Keys") ? static_cast<gloam::Currency&>(keys)
                                                             : static_cast<gloam::Currency&>(lives);
    currency.amount = c.start;
    // The recorder comes after the starting amount is assigned, so the list compared below belongs
    // to the change alone.
    gloam::testing::EventRecorder recorder;
    EXPECT_EQ(c.change(currency), c.returns);
    EXPECT_EQ(currency.amount, c.amount);
    std::vector<std::pair<std::string, int>> raised;
    // An event without an int would break the dereference, so a row expects int payloads.
    for (const auto& heard : recorder.heard) raised.emplace_back(heard.name, *heard.param.AdditionalParam().As<int>());
    EXPECT_EQ(raised, c.raised);
}

// Add raises the requested change while Set raises the clamped result: 3 keys plus -10 leave 0 yet
// raise -10, but lives set to -2 raise 0. A refused Remove raises nothing. Adding 2000000000 to
// 2000000000 stops at 2147483647 instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Changes, CurrencyTest,
    ::testing::Values(
        CurrencyCase{"CoinsRemoveShort", 4, [](gloam::Currency& c) { return c.Remove(5); }, false, 4, {}},
        CurrencyCase{"CoinsRemoveAll", 4, [](gloam::Currency& c) { return c.Remove(4); }, true, 0,
                     {{"PlayerAddedCoins", -4}}},
        CurrencyCase{"KeysAddBelowZero", 3, [](gloam::Currency& c) { c.Add(-10); return true; }, true, 0,
                     {{"PlayerAddedKeys", -10}}},
        CurrencyCase{"LivesSetBelowZero", 2, [](gloam::Currency& c) { c.Set(-2); return true; }, true, 0,
                     {{"PlayerSetLives", 0}}},
        CurrencyCase{"CoinsSetRaisesNothing", 2, [](gloam::Currency& c) { c.Set(9); return true; }, true, 9, {}},
        CurrencyCase{"CoinsAddPastTheLargestInt", 2000000000,
                     [](gloam::Currency& c) { c.Add(2000000000); return true; }, true, 2147483647,
                     {{"PlayerAddedCoins", 2000000000}}}),
    [](const auto& info) { return info.param.name; });

class CurrencySaveTest : public gloam::testing::SceneFixture {};

TEST_F(CurrencySaveTest, LivesKeepThemselvesUnderTheirClassNameInTheDefaultFile) {
    gloam::LivesCurrency lives;
    lives.Load(3);
    EXPECT_EQ(lives.amount, 3) << "absent: the default";
    lives.amount = 5;
    lives.Save();
    auto& store = app().GetService<engine::SaveStore>();
    // The fallback of 0 differs from the saved 5, so a wrong key or file shows up as a failure.
    EXPECT_EQ(store.Load("LivesCurrency", 0, engine::SaveStore::kDefaultFile), 5);
    gloam::LivesCurrency again;
    again.Load();
    EXPECT_EQ(again.amount, 5);
}

TEST_F(CurrencySaveTest, ChangeAttackReplacesOneSlotAndAlwaysAnnouncesTheLayout) {
    gloam::PlayerState* state = nullptr;
    LoadScene(3, "Level", [&](engine::Scene&) {
        Create("Events").AddComponent<EventManager>();
        state = &Create("State").AddComponent<gloam::PlayerState>();
    });
    gloam::testing::EventRecorder recorder;
    state->ChangeAttack(gloam::AttackType::Melee, 2);
    EXPECT_EQ(state->ActiveAttackIds(), gloam::PlayerAttacksManager::ActiveAttackIds(0, 2, 0, 1));
    // Environment has no slot in the layout, so the ids stay as they were, yet the event is raised
    // a second time.
    state->ChangeAttack(gloam::AttackType::Environment, 9);
    EXPECT_EQ(state->ActiveAttackIds(), gloam::PlayerAttacksManager::ActiveAttackIds(0, 2, 0, 1));
    EXPECT_EQ(recorder.Count("PlayerAttacksChanged"), 2);
}

}  // namespace
