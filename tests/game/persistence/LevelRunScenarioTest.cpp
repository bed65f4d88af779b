/*
 * Plays one continuous run through two content levels and checks after each stage what was saved,
 * restored and broadcast. The fixture's constructor boots scene 0, selects the act and loads the
 * first level, so the test begins with the start delay still running. The stages build on each
 * other: the 7 coins, 2 keys and 60 hit points held at the first checkpoint are what the retry has
 * to bring back and what the next level has to receive. State crosses each scene load through the
 * save store and SaveSystem's load flags, so the stages cannot be reordered or cut out singly.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/assets/IdRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/save/SaveStore.h"
#include "game/Game.h"
#include "game/combat/BreakableObject.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/Checkpoint.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActData.h"
#include "game/progression/ActManager.h"
#include "game/progression/PlayerState.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestActBoot.h"

namespace {

using gloam::EventManager;
using gloam::SaveSystem;

// Build indices of two levels in the same act; reaching the end of the first leads to the second,
// which closes the act.
constexpr int kTestLevel1 = 6;
constexpr int kTestLevel2 = 7;

// The content's first test level in the test act, started as `gloamreach --scene 6` starts it.
class LevelRunScenarioTest : public gloam::testing::SceneFixture {
protected:
    LevelRunScenarioTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {
        // Both flags are settled before any scene loads, so the level starts fresh, with no
        // checkpoint restored and no lives reset.
        SaveSystem::SetLoadLastCheckpointOnNextStart(false);
        SaveSystem::SetSetStartingLives(false);
        gloam::RegisterGame(app());
        gloam::testing::RegisterBootWithTestAct(scenes());
        // The boot scene has to load first, because ActManager::Instance() is used straight after
        // it.
        scenes().LoadNow(0);
        auto acts = gloam::ActManager::Instance();
        // The act is looked up from the level's build index, so the current act is one that holds
        // the level loaded next. The next-level and last-level decisions later in the run depend
        // on that.
        acts->SetCurrentAct(acts->GetActDataFromSceneIndex(kTestLevel1));
        scenes().LoadNow(kTestLevel1);
        // Created after the load, so events raised while loading are not counted, while
        // LevelStarted, which waits for the start delay, still is.
        recorder = std::make_unique<gloam::testing::EventRecorder>();
    }

    void TearDown() override {
        // A logged error or warning fails the test here even when every expectation in its body
        // held.
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
        for (const std::string& line : log.Messages(engine::LogLevel::Warning)) ADD_FAILURE() << "warned: " << line;
    }

    // A new recorder starts its counts at zero, which separates one stage's events from those of
    // the stage before.
    void Renew() { recorder = std::make_unique<gloam::testing::EventRecorder>(); }
    int ActiveScene() { return scenes().GetActiveScene().buildIndex(); }
    // Looked up on every call because a scene load replaces the hero; do not keep the reference
    // across a reload. A scene without a hero is not handled.
    gloam::PlayerCharacter& Hero() { return *engine::FindObjectOfType<gloam::PlayerCharacter>(); }
    gloam::PlayerState& State() { return *gloam::PlayerState::Instance(); }
    engine::GameObject* Named(const char* name) { return engine::GameObject::Find(name); }
    // Places the hero directly instead of walking it, then gives the scene three frames to notice,
    // which is when a checkpoint at the new position is reached.
    void MoveHero(engine::Vector3 to) {
        Hero().transform().SetPosition(to);
        StepFrames(3);
    }
    engine::SaveStore& store() { return app().GetService<engine::SaveStore>(); }

    std::unique_ptr<gloam::testing::EventRecorder> recorder;
};

TEST_F(LevelRunScenarioTest, ACheckpointRunFailsReloadsWhereItSavedAndGoesOnToTheNextLevel) {
    // The start delay of 0.5 s, then LevelStarted with the build index.
    StepFrames(2);
    EXPECT_FALSE(gloam::LevelController::Instance()->IsLevelActive());
    EXPECT_EQ(SaveSystem::continueSceneIndex(), kTestLevel1) << "a fresh start makes this level the continue scene";
    EXPECT_TRUE(store().FileExists("StartCheckpointPersistantData.stow"));
    StepSeconds(0.5f);
    ASSERT_EQ(recorder->Count("LevelStarted"), 1);
    EXPECT_TRUE(gloam::LevelController::Instance()->IsLevelActive());

    // Coins and keys collected, the hero hurt, a crate broken; then the first checkpoint, entered twice.
    State().Coins.Add(7);
    State().Keys.Add(2);
    // 60 is neither full health nor the 10 set after the save, so the value read after the retry
    // shows which moment it came from.
    Hero().hitPoints.SetCurrentValue(60);
    Named("Crate")->GetComponent<gloam::BreakableObject>()->Break();
    StepSeconds(2.5f);
    ASSERT_EQ(Named("Crate"), nullptr) << "a broken crate goes 2 s after it breaks";
    MoveHero({0, 0, 10});
    EXPECT_EQ(recorder->Count("OnCheckpointReached"), 1);
    // The hero has to leave before it can enter a second time; staying at z 10 would not test the
    // repeat.
    MoveHero({0, 0, 0});
    MoveHero({0, 0, 10});
    EXPECT_EQ(recorder->Count("OnCheckpointReached"), 1) << "a reached checkpoint saves once";

    // Going on after the save, then dying.
    State().Coins.Add(100);
    // Neither change may survive the retry: the hero dies with 107 coins and 10 hit points set,
    // and comes back with 7 and 60.
    Hero().hitPoints.SetCurrentValue(10);
    MoveHero({0, 0, 20});
    Hero().Kill();
    EXPECT_EQ(recorder->Count("LevelFailed"), 1);

    // The game-over retry: from the last checkpoint, without the overlay.
    SaveSystem::SetLoadLastCheckpointOnNextStart(true);
    // The flag must be set before the reload, since the new level start uses it up; it reads false
    // again below.
    gloam::LevelLoader::Instance()->ReloadLevel(false);
    StepFrames(12);
    // Drops the failed run's counts, so the completion events below belong to the retry alone.
    Renew();
    ASSERT_EQ(ActiveScene(), kTestLevel1);
    EXPECT_FALSE(SaveSystem::loadLastCheckpointOnNextStart());
    EXPECT_EQ(Hero().transform().position(), engine::Vector3(0, 0, 10));
    EXPECT_FLOAT_EQ(Hero().hitPoints.currentValue(), 60.0f);
    EXPECT_EQ(State().Coins.amount, 7);
    EXPECT_EQ(State().Keys.amount, 2);
    EXPECT_EQ(Named("Crate"), nullptr) << "the broken crate stays gone";
    // The counterpart to the check above: a crate that was never broken has to be there after the
    // restore.
    EXPECT_NE(Named("Crate2"), nullptr);
    auto* checkpoint = Named("Checkpoint")->GetComponent<gloam::Checkpoint>();
    EXPECT_TRUE(checkpoint->isActivated);
    // The hero is put back right on this checkpoint, so it has to return as already reached and
    // closed to interaction.
    EXPECT_FALSE(checkpoint->isInteractable());
    EXPECT_FALSE(Named("Checkpoint2")->GetComponent<gloam::Checkpoint>()->isActivated);

    // Reaching the end: the next level loads behind the overlay with the hand-over.
    StepSeconds(0.6f);
    EventManager::TriggerEvent(EventManager::LevelEventColliderReached,
                               gloam::EventParam::NewInstance(Named("LevelEnd"), &Hero().gameObject()));
    // No frame is stepped between the event and these checks, so the completion, the hand-over
    // flag and the overlay all have to be in place when TriggerEvent returns.
    EXPECT_EQ(recorder->Count("LevelComplete"), 1);
    EXPECT_EQ(recorder->Count("OnGoingToNextLevel"), 1);
    EXPECT_TRUE(SaveSystem::loadNextLevelDataOnNextStart());
    engine::GameObject* overlay = Named("SceneTransition");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->activeSelf());
    StepSeconds(1.2f);
    ASSERT_EQ(ActiveScene(), kTestLevel2);
    // The pointer was taken before the load, so the overlay object has to outlive the scene
    // change.
    EXPECT_TRUE(overlay->activeSelf()) << "the overlay fades out after the load";
    StepSeconds(1.0f);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(SaveSystem::loadNextLevelDataOnNextStart());
    EXPECT_EQ(State().Coins.amount, 7);
    EXPECT_EQ(State().Keys.amount, 2);
    EXPECT_FLOAT_EQ(Hero().hitPoints.currentValue(), 60.0f);
    EXPECT_EQ(SaveSystem::continueSceneIndex(), kTestLevel2);

    // "ActData.stow" holds a record per act and the selected act.
    EXPECT_EQ(store().Load(gloam::ActManager::selectedActStowKey, std::string(), gloam::ActManager::kActFile), "TestAct");
    EXPECT_TRUE(store().KeyExists("DemoAct", gloam::ActManager::kActFile));
    EXPECT_TRUE(store().KeyExists("TestAct", gloam::ActManager::kActFile));

    // The act's last level, the game's last: the act ends, the continue data goes, and nothing loads.
    Renew();
    StepSeconds(0.6f);
    EventManager::TriggerEvent(EventManager::LevelEventColliderReached,
                               gloam::EventParam::NewInstance(Named("LevelEnd"), &Hero().gameObject()));
    EXPECT_EQ(recorder->Count("LastActLevelCompleted"), 1);
    // Zero holds only because of the Renew() above; the first level's hand-over had already raised
    // this event once.
    EXPECT_EQ(recorder->Count("OnGoingToNextLevel"), 0);
    EXPECT_FALSE(SaveSystem::hasContinueData());
    // Longer than the 1.2 s within which the earlier hand-over had changed scenes, so a load
    // started by mistake would show.
    StepSeconds(2.0f);
    EXPECT_EQ(ActiveScene(), kTestLevel2);
}

}  // namespace
