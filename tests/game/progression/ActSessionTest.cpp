#include <gtest/gtest.h>

#include <tuple>

#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "game/foundation/EventManager.h"
#include "game/levels/LevelController.h"
#include "game/progression/ActSessionState.h"
#include "game/progression/PlaythroughTracker.h"
#include "tests/game/persistence/ContentLevelFixture.h"

namespace gloam::testing {
namespace {

// (act completed, lives lost, quests started, quests completed) -> stars.
using ScoreCase = std::tuple<bool, int, int, int, int>;

class ActSessionScoreTest : public SceneFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ActSessionScoreTest, OneStarEachForTheCompletionNoLifeLostAndEveryStartedQuestCompleted) {
    auto [completed, livesLost, started, done, stars] = GetParam();
    LoadScene(1, "Menu", [](engine::Scene&) {});
    auto& session = Create("Session").AddComponent<ActSessionState>();
    session.actCompleted = completed;
    session.livesLost = livesLost;
    for (int i = 0; i < started; ++i) session.questsTrack[10 + i] = i < done;
    EXPECT_EQ(session.score(), stars);
}

INSTANTIATE_TEST_SUITE_P(Sessions, ActSessionScoreTest,
                         ::testing::Values(ScoreCase{true, 0, 2, 2, 3}, ScoreCase{true, 0, 1, 0, 2},
                                           ScoreCase{true, 1, 0, 0, 2}, ScoreCase{false, 2, 3, 1, 0}));

class ActSessionTest : public ContentLevelFixture {
protected:
    ActSessionState& Session() { return *ActSessionState::Instance(); }
    // A test level with the act session and its tracker, as the shipped HUD brings them.
    void StartTracked(int level) {
        StartAt(level);
        engine::GameObject& services = engine::GameObject::Create("Services");
        services.AddComponent<ActSessionState>();
        services.AddComponent<PlaythroughTracker>();
        StepSeconds(1.0f);
    }
};

// Whole seconds are counted and the rest carried on: 5.5 s in four updates make 5 s, not the 4 that dropping
// each update's fraction leaves.
TEST_F(ActSessionTest, PlayTimeKeepsTheFractionsBetweenUpdates) {
    StartTracked(kTestLevel1);
    for (int i = 0; i < 3; ++i) {
        StepSeconds(1.5f);
        Session().UpdateSessionDuration();
    }
    EXPECT_EQ(Session().sessionDurationSeconds, 5);
}

// The time since the last checkpoint reaches the hand-over too, so the next level does not start it at zero.
TEST_F(ActSessionTest, TheNextLevelHandOverSavesThePlayTimeUpToNow) {
    StartTracked(kTestLevel1);
    StepSeconds(5.0f);
    Saves().SaveNextLevelData();
    EXPECT_GE(store().Load(SaveSystem::sessionDurationKey, 0), 5);
}

TEST_F(ActSessionTest, OnlyTheHerosDeathsMarkWhereItDied) {
    StartTracked(kTestLevel1);
    engine::GameObject& crate = *Named("Crate");
    EventManager::TriggerEvent(EventManager::CharacterDeath, EventParam::NewInstance(&crate, {}));
    EXPECT_TRUE(Session().levelProgressOnDeath.empty());
    EventManager::TriggerEvent(EventManager::CharacterDeath, EventParam::NewInstance(&Hero().gameObject(), {}));
    ASSERT_EQ(Session().levelProgressOnDeath.size(), 1u);
    int before = 0;
    for (const auto& act : ActManager::Instance()->acts()) {
        if (act->config->key != "TestAct") before += static_cast<int>(act->config->levels.size());
    }
    EXPECT_EQ(Session().levelProgressOnDeath[0].first, before + 1) << "the shipped acts' levels come before the test act's first";
}

TEST_F(ActSessionTest, CompletingTheActsLastLevelStoresItsCompletionAndStarsInItsRecord) {
    StartTracked(kTestLevel2);
    // Another act after it: the game goes back to the main menu with the act's mark.
    auto later = engine::DataAsset::Create<ActConfig>();
    later->key = "Later";
    later->levels.push_back({"Elsewhere", 99});
    ActManager::Instance()->actConfigs.push_back(later);
    State().Lives.Remove(1);
    LevelController::Instance()->SkipLevel();
    nlohmann::json record = *store().FindJson("TestAct", ActManager::kActFile);
    EXPECT_EQ(record.at("completedCount").get<int>(), 1);
    EXPECT_EQ(record.at("score").get<int>(), 2) << "a life was lost";
    EXPECT_TRUE(record.at("completedActInPreviousRun").get<bool>());
    EXPECT_TRUE(Session().actCompleted);
}

}  // namespace
}  // namespace gloam::testing
