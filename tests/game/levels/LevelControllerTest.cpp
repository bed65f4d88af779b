/*
 * Puts a LevelController into small scenes built in code and checks when it becomes active, what
 * ends it and how the stored difficulty scales enemies. A test fills a scene through LoadLevel,
 * steps simulated time, kills or moves characters, and then reads the controller's state and the
 * events the recorder heard. Conditions and settings are set inside the LoadLevel callback,
 * because the controller starts its sequence in the first frames. The difficulty cases run one
 * scene over several stored values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/save/SaveStore.h"
#include "game/levels/CharacterReachedColliderCondition.h"
#include "game/levels/LevelEventCollider.h"
#include "game/levels/ClearSpecificEnemiesCondition.h"
#include "game/levels/DifficultyScalerConfig.h"
#include "game/levels/PlayerCharacterDeathCondition.h"
#include "game/progression/ActManager.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using gloam::EventManager;
using gloam::LevelController;
using gloam::testing::TestEnemy;
using gloam::testing::TestHero;

// The pointers below are filled by the scene callback and belong to the scene, so they hold only
// until another scene is loaded.
class LevelControllerTest : public gloam::testing::LevelFixture {
protected:
    // A level with one enemy that its success condition waits for and a hero whose death fails it.
    void LoadPlainLevel(float startDelay) {
        LoadLevel([this, startDelay] {
            enemy = &MakeCharacter<TestEnemy>("Rat", 10, "Enemy");
            hero = &MakeCharacter<TestHero>("Hero", 20, "Player");
            success = &Create("Win").AddComponent<gloam::ClearSpecificEnemiesCondition>();
            success->charactersToClear = {&enemy->gameObject()};
            failure = &Create("Lose").AddComponent<gloam::PlayerCharacterDeathCondition>();
            controller = &AddController();
            controller->gameplayStartDelay = startDelay;
            controller->successConditions = {success};
            controller->failureConditions = {failure};
            // The level is the only one of the only act: completing it ends the game.
            auto act = engine::DataAsset::Create<gloam::ActConfig>();
            act->key = "Only";
            act->levels = {{"Level3", kLevel}};
            Create("Acts").AddComponent<gloam::ActManager>().actConfigs = {act};
        });
    }

    // CharacterSpawned is left out because its count depends on how many characters the scene
    // holds; what remains is the level's own sequence in the order heard.
    std::vector<std::string> LevelEvents() const {
        std::vector<std::string> names;
        for (const auto& name : recorder->Names()) {
            if (name != EventManager::CharacterSpawned) names.push_back(name);
        }
        return names;
    }

    LevelController* controller = nullptr;
    TestEnemy* enemy = nullptr;
    TestHero* hero = nullptr;
    gloam::ClearSpecificEnemiesCondition* success = nullptr;
    gloam::PlayerCharacterDeathCondition* failure = nullptr;
};

TEST_F(LevelControllerTest, TheStartDelayHoldsTheLevelInactiveThenLevelStartedCarriesTheBuildIndex) {
    LoadPlainLevel(0.5f);
    // A scale other than 1 has to be set first, or the check after the frame would hold even if
    // nothing had touched the scale.
    engine::Time::SetTimeScale(0.25f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the first frame sets the time scale to 1";
    EXPECT_FALSE(controller->IsLevelActive());
    EXPECT_EQ(LevelEvents(), std::vector<std::string>{"GameplayLoopStarted"});

    // One frame and 0.45 s stay under the delay of 0.5 s, and the next 0.1 s brings the total
    // above 0.55 s, so the two checks enclose the moment of the start.
    StepSeconds(0.45f);
    EXPECT_FALSE(controller->IsLevelActive());
    StepSeconds(0.1f);
    EXPECT_TRUE(controller->IsLevelActive());
    EXPECT_EQ(LevelEvents(), (std::vector<std::string>{"GameplayLoopStarted", "LevelStarted", "GameplayLoopStarted"}));
    // LevelStarted is the last event but one, since a second GameplayLoopStarted follows it. The
    // index is into the unfiltered list, so an event recorded after these two would shift it.
    const auto* started = &recorder->heard[recorder->heard.size() - 2];
    ASSERT_NE(started->param.AdditionalParam().As<int>(), nullptr);
    EXPECT_EQ(*started->param.AdditionalParam().As<int>(), kLevel);
    EXPECT_EQ(started->param.EventOrigin().Get(), &controller->gameObject());
}

TEST_F(LevelControllerTest, WithoutADelayTheLevelStartsOneFrameAfterTheFirst) {
    LoadPlainLevel(0.0f);
    // Even with a delay of zero the first frame does not start the level. The second one does, and
    // brings another GameplayLoopStarted, hence the count of 2.
    StepFrames(1);
    EXPECT_EQ(recorder->Count("LevelStarted"), 0);
    StepFrames(1);
    EXPECT_EQ(recorder->Count("LevelStarted"), 1);
    EXPECT_EQ(recorder->Count("GameplayLoopStarted"), 2);
    EXPECT_TRUE(controller->IsLevelActive());
}

TEST_F(LevelControllerTest, ALevelWithoutConditionsNeverBecomesActive) {
    LoadLevel([this] { controller = &AddController(); });
    StepSeconds(1.0f);
    EXPECT_FALSE(controller->IsLevelActive());
    EXPECT_EQ(recorder->Count("LevelStarted"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_NE(log.Messages(engine::LogLevel::Error)[0].find(
                  "Level controller must have at least one success or fail condition!"),
              std::string::npos);
    // TearDown turns each error still in the log into a failure, so an expected one has to be
    // cleared once it has been checked.
    log.Clear();
}

TEST_F(LevelControllerTest, TheFirstConditionMetEndsTheLevelOnceAndStopsEveryCondition) {
    LoadPlainLevel(0.0f);
    StepFrames(2);
    // A second report inside the same dispatch completes nothing more.
    EventManager::StartListening(EventManager::LevelComplete,
                                 [this](const gloam::EventParam&) { controller->ConditionMet(*success); });
    // The kill runs the whole chain before it returns: the death meets the condition, the
    // controller raises LevelComplete, and the listener above calls ConditionMet again from inside
    // that event. The count of 1 shows that the controller already takes itself for ended by then;
    // otherwise the two would call each other without end.
    enemy->Kill();
    EXPECT_EQ(recorder->Count("LevelComplete"), 1);
    EXPECT_EQ(recorder->Count("LastActLevelCompleted"), 1);
    EXPECT_EQ(recorder->Count("OnGoingToNextLevel"), 0) << "the last level of the game goes on to no other";
    EXPECT_TRUE(controller->IsLevelActive()) << "enemies keep running under the end of a level";
    hero->Kill();
    EXPECT_EQ(recorder->Count("LevelFailed"), 0) << "the failure condition stopped listening";
}

TEST_F(LevelControllerTest, FailingRaisesLevelFailedOnceAndSilencesTheSuccessConditionsToo) {
    LoadPlainLevel(0.0f);
    StepFrames(2);
    hero->Kill();
    EXPECT_EQ(recorder->Count("LevelFailed"), 1);
    enemy->Kill();
    EXPECT_EQ(recorder->Count("LevelComplete"), 0);
}

// The level's end as a trigger the hero walks into: whatever enters it is reported, and only the hero counts.
TEST_F(LevelControllerTest, ALevelWhoseEndIsAnExitCompletesOnceWhenTheHeroWalksIntoItNotWhenAnEnemyDoes) {
    engine::GameObject* exit = nullptr;
    LoadLevel([&] {
        hero = &MakeCharacter<TestHero>("Hero", 20, "Player");
        hero->gameObject().AddComponent<engine::CapsuleCollider>();
        enemy = &MakeCharacter<TestEnemy>("Rat", 10, "Enemy");
        enemy->gameObject().AddComponent<engine::CapsuleCollider>();
        enemy->transform().SetPosition({0, 0, -10});
        exit = &Create("LevelEnd");
        exit->transform().SetPosition({0, 0, 10});
        auto& trigger = exit->AddComponent<engine::BoxCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetSize({4, 3, 2});
        exit->AddComponent<engine::Rigidbody>();
        exit->AddComponent<gloam::LevelEventCollider>();
        auto& reached = Create("ExitReached").AddComponent<gloam::CharacterReachedColliderCondition>();
        reached.targetColliderObject = exit;
        // Reports about this exit are accepted only for the objects listed here, which is why the
        // enemy's entry raises an event yet completes nothing.
        reached.objectsAllowedToInteract = {&hero->gameObject()};
        controller = &AddController();
        controller->successConditions = {&reached};
        auto act = engine::DataAsset::Create<gloam::ActConfig>();
        act->key = "Only";
        act->levels = {{"Level3", kLevel}};
        Create("Acts").AddComponent<gloam::ActManager>().actConfigs = {act};
    });
    StepFrames(3);
    enemy->transform().SetPosition({0, 0, 10});
    StepFrames(3);
    ASSERT_EQ(recorder->Count("LevelEndColliderReached"), 1) << "the enemy's entry is reported too";
    EXPECT_EQ(recorder->Count("LevelComplete"), 0);
    hero->transform().SetPosition({0, 0, 10});
    StepFrames(3);
    // The enemy still stands in the box, so a total of 2 also shows that staying inside is not
    // reported again: one entry for the enemy, one for the hero.
    ASSERT_EQ(recorder->Count("LevelEndColliderReached"), 2);
    const auto& heard = recorder->heard;
    // The search runs from the back because the enemy's earlier report is in the list too, and
    // events of the level's end may follow the hero's.
    auto last = std::find_if(heard.rbegin(), heard.rend(), [](const auto& h) { return h.name == "LevelEndColliderReached"; });
    EXPECT_EQ(last->param.EventOrigin().Get(), exit);
    EXPECT_EQ(last->param.EventTarget().Get(), &hero->gameObject());
    EXPECT_EQ(recorder->Count("LevelComplete"), 1);
}

TEST_F(LevelControllerTest, AReportFromAStrangerConditionIsAnArgumentError) {
    LoadPlainLevel(0.0f);
    gloam::ClearSpecificEnemiesCondition* stranger = nullptr;
    stranger = &Create("Stranger").AddComponent<gloam::ClearSpecificEnemiesCondition>();
    StepFrames(2);
    // The stranger is in neither of the controller's lists. The throw has to come before any
    // change of state, so the level goes on as if nothing had been reported.
    EXPECT_THROW(controller->ConditionMet(*stranger), std::invalid_argument);
    EXPECT_FALSE(controller->HasEnded());
}

TEST_F(LevelControllerTest, PauseTwiceThenUnpauseOnceLeavesTheTimeScaleAtOne) {
    LoadPlainLevel(0.0f);
    StepFrames(2);
    controller->Pause();
    // Pausing does not nest: a single Unpause undoes both calls. Were the second Pause to remember
    // the current scale of 0 as the one to restore, the game would stay frozen. Both calls still
    // raise their event, so listeners can hear two pauses for one unpause.
    controller->Pause();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    controller->Unpause();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(recorder->Count("OnGameplayIsPaused"), 2);
    EXPECT_EQ(recorder->Count("OnGameplayIsUnpaused"), 1);
}

struct DifficultyCase {
    std::optional<int> stored;
    bool hard;
};

class DifficultyTest : public gloam::testing::LevelFixture, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(DifficultyTest, TheStoredDifficultyPicksTheContainerAndScalesEveryEnemyButTheHero) {
    const DifficultyCase& c = GetParam();
    if (c.stored) {
        // The value has to be saved before the level is loaded: the checks right after LoadLevel
        // expect the difficulty to be chosen before a frame has run.
        app().GetService<engine::SaveStore>().Save(LevelController::kDifficultyKey, *c.stored,
                                                  LevelController::kSettingsFile);
    }
    auto scaler = [](float percent) {
        auto config = engine::DataAsset::Create<gloam::DifficultyScalerConfig>();
        // The value is a fraction added to the enemy's own points: 0.5 turns 100 into 100 + 50 =
        // 150, and 1.0 turns it into 200.
        config->enemyHitPointsScaling->value = percent;
        return config;
    };
    LevelController* controller = nullptr;
    engine::GameObject* normal = nullptr;
    engine::GameObject* hard = nullptr;
    TestEnemy* placed = nullptr;
    TestHero* hero = nullptr;
    LoadLevel([&] {
        normal = &Create("Normal");
        hard = &Create("Hard");
        placed = &MakeCharacter<TestEnemy>("Placed", 100, "Enemy");
        hero = &MakeCharacter<TestHero>("Hero", 100, "Player");
        controller = &AddController();
        controller->normalDifficultyContainer = normal;
        controller->hardDifficultyContainer = hard;
        controller->normalDifficultyScaler = scaler(0.5f);
        controller->hardDifficultyScaler = scaler(1.0f);
        // A controller without any condition logs an error, which would fail the test in TearDown.
        // This condition stays unmet because the hero lives through the whole test.
        auto& win = Create("Win").AddComponent<gloam::PlayerCharacterDeathCondition>();
        controller->successConditions = {&win};
    });
    EXPECT_EQ(controller->difficulty(), c.hard ? gloam::GameDifficulty::HARD : gloam::GameDifficulty::NORMAL);
    EXPECT_EQ(normal->activeSelf(), !c.hard);
    EXPECT_EQ(hard->activeSelf(), c.hard);
    StepFrames(3);
    auto& spawned = MakeCharacter<TestEnemy>("Spawned", 100, "Enemy");
    StepFrames(1);
    float expected = c.hard ? 200.0f : 150.0f;
    EXPECT_FLOAT_EQ(placed->hitPoints.currentValue(), expected);
    EXPECT_FLOAT_EQ(spawned.hitPoints.currentValue(), expected);
    EXPECT_FLOAT_EQ(hero->hitPoints.currentValue(), 100.0f);
    // A second spawn notice adds nothing more and heals to the same maximum.
    spawned.hitPoints.SetCurrentValue(10);
    // Lowering the points to 10 first makes the healing visible. A bonus counted twice would end
    // above the expected 150 or 200.
    EventManager::TriggerEvent(EventManager::CharacterSpawned, gloam::EventParam::NewInstance(&spawned.gameObject(), {}));
    EXPECT_FLOAT_EQ(spawned.hitPoints.currentValue(), expected);
}

// Among these cases only a stored 1 selects hard; nothing stored, 0 and 7 all give normal.
INSTANTIATE_TEST_SUITE_P(StoredValues, DifficultyTest,
                         ::testing::Values(DifficultyCase{std::nullopt, false}, DifficultyCase{0, false},
                                           DifficultyCase{1, true}, DifficultyCase{7, false}),
                         [](const auto& info) {
                             // Test names must be unique and hold only letters, digits and
                             // underscores, so a case with a negative number would need another
                             // form here.
                             return info.param.stored ? "Stored" + std::to_string(*info.param.stored) : std::string("Absent");
                         });

}  // namespace
