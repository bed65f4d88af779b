/*
 * Drives the real boot and menu scenes through button clicks, key presses and saved data, then
 * checks which screen is active and what was stored. Enter loads the boot scene and waits in the
 * chosen menu. What lies in the save store when the menu loads decides which screen or button it
 * offers, so tests that need saved data write it first and load afterwards. A small parameterised
 * test checks the play time text without loading a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/save/SaveStore.h"
#include "game/levels/LevelController.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActConfig.h"
#include "game/progression/ActData.h"
#include "game/progression/ActManager.h"
#include "game/ui/ActCompletedScreen.h"
#include "game/ui/BTNSelectActPanel.h"
#include "game/ui/GameInProgressScreen.h"
#include "game/ui/MainMenuBackgroundPC.h"
#include "game/ui/MainMenuScreen.h"
#include "game/ui/MenuController.h"
#include "game/ui/QualitySettingsManager.h"
#include "game/ui/SelectActScreen.h"
#include "game/ui/UIFlow.h"
#include "tests/game/persistence/ContentLevelFixture.h"

namespace gloam::testing {
namespace {

// The shipped boot and main menus, entered as the game does: the boot loads the menu of its gameplay type.
class MainMenuTest : public ContentLevelFixture {
protected:
    static constexpr int kPcMenu = 2;
    static constexpr int kMobileMenu = 1;

    // The flag is static and outlives a test. False skips the wait for a button, so Enter ends on
    // the main menu; TearDown puts true back for whatever runs next.
    void SetUp() override { MainMenuBackgroundPC::firstTimeSeeingInSession = false; }
    void TearDown() override {
        MainMenuBackgroundPC::firstTimeSeeingInSession = true;
        ContentLevelFixture::TearDown();
    }
    // The boot scene leads to the PC menu by itself, which the assertion confirms; the touch menu
    // has to be loaded explicitly after it. The closing second gives the first screen time to
    // open.
    void Enter(int menu = kPcMenu) {
        scenes().LoadNow(0);
        if (menu != kPcMenu) scenes().LoadNow(menu);
        StepFrames(1);
        ASSERT_EQ(ActiveScene(), menu);
        StepSeconds(1.0f);
    }
    IScreen* Active() { return UIFlow::Instance()->activeScreen(); }
    MenuController& Menu() { return *MenuController::Instance(); }
    // T has to be a type the screen really is, as the result of the dynamic_cast is dereferenced
    // at once.
    template <class T>
    T& Screen(SerializableInterface<IScreen>& screen) { return *dynamic_cast<T*>(screen.type()); }
};

TEST_F(MainMenuTest, TheStartUpSetsTheClockClearsTheFirstRunAndAppliesTheMenuPresetWithoutStoringIt) {
    // Stops the clock as a paused level would leave it, so the 1 read below shows that the
    // start-up sets it.
    engine::Time::SetTimeScale(0.0f);
    Enter();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_FALSE(SaveSystem::firstTimeUser());
    EXPECT_EQ(QualitySettingsManager::Instance()->CurrentPresetType(), QualitySettingsPreset::PresetType::Mid);
    EXPECT_FALSE(store().KeyExists(QualitySettingsManager::currentSettingKey));
    EXPECT_EQ(Active(), Menu().mainMenuScreen.type()) << "a later visit opens the main menu at once";
}

TEST_F(MainMenuTest, ContinueShowsOnlyWithContinueDataAndLoadsTheLastCheckpoint) {
    Enter();
    auto& menu = Screen<MainMenuScreen>(Menu().mainMenuScreen);
    EXPECT_FALSE(menu.btnContinue->gameObject().activeSelf());
    // A saved scene index is enough here to count as continue data. The menu has to load again to
    // take notice of it, so Enter runs a second time and the screen is fetched anew.
    store().Save(SaveSystem::sceneKey, 3);
    Enter();
    auto& again = Screen<MainMenuScreen>(Menu().mainMenuScreen);
    ASSERT_TRUE(again.btnContinue->gameObject().activeInHierarchy());
    EXPECT_EQ(again.btnContinue->navigation.selectOnDown.Get(), again.btnPlay.Get());
    again.btnContinue->onClick.Invoke();
    EXPECT_TRUE(SaveSystem::loadLastCheckpointOnNextStart());
    // The click sets the flag at once, while the scene change takes time; three seconds cover it.
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), 3);
}

// The shipped game is Act 1 and Act 2, the octopus boss last: the victory screen comes after it.
TEST_F(MainMenuTest, TheShippedActsAreActOneAndActTwoEndingWithTheOctopusBoss) {
    Enter();
    std::vector<std::string> keys;
    for (const auto& act : ActManager::Instance()->acts()) keys.push_back(act->config->key);
    EXPECT_EQ(keys, (std::vector<std::string>{"DemoAct", "OctoAct"}));
    ASSERT_FALSE(ActManager::Instance()->acts().back()->config->levels.empty());
    EXPECT_EQ(ActManager::Instance()->acts().back()->config->levels.back().sceneName, "OctoBossArena");
}

TEST_F(MainMenuTest, EveryActHasAPanelAndALockedOneSaysWhyAndRefusesToBeChosen) {
    Enter();
    auto& acts = Screen<SelectActScreen>(Menu().selectActScreen);
    ASSERT_EQ(acts.actPanels.size(), ActManager::Instance()->acts().size());
    // Found by key and not by index, so the test doesn't depend on the order of the panels.
    BTNSelectActPanel* locked = nullptr;
    for (const auto& panel : acts.actPanels) {
        if (panel->actConfig->key == "OctoAct") locked = panel.Get();
    }
    ASSERT_NE(locked, nullptr);
    UIFlow::Instance()->GoToScreen(nullptr, &acts, false);
    StepSeconds(1.0f);
    EXPECT_FALSE(locked->unlocked());
    EXPECT_TRUE(locked->button->locked);
    EXPECT_EQ(locked->LockText(), "COMPLETE ACT 1");
    // Invoking onClick bypasses the pointer handling, so the refusal has to lie behind the click:
    // DemoAct stays selected.
    locked->button->onClick.Invoke();
    EXPECT_EQ(ActManager::Instance()->selectedActKey(), "DemoAct");
}

TEST_F(MainMenuTest, HardIsStoredGoesBackToTheMainMenuAndTheNextLevelPlaysHard) {
    Enter();
    auto& acts = Screen<SelectActScreen>(Menu().selectActScreen);
    UIFlow::Instance()->GoToScreen(nullptr, &acts, false);
    StepSeconds(1.0f);
    acts.btnHard->onClick.Invoke();
    // The default of 0 differs from the expected 1, so a missing key can't pass for a stored hard
    // setting.
    EXPECT_EQ(store().Load(SelectActScreen::gameSettingsGameDifficultyKey, 0, "GameSettings.stow"), 1);
    // The act screen stays for a moment after the choice: it is still active at 0.3 s, and the
    // main menu has replaced it by 1.1 s.
    StepSeconds(0.3f);
    EXPECT_EQ(Active(), &acts);
    StepSeconds(0.8f);
    EXPECT_EQ(Active(), Menu().mainMenuScreen.type());
    Screen<MainMenuScreen>(Menu().mainMenuScreen).PlayGame();
    StepSeconds(3.0f);
    ASSERT_EQ(ActiveScene(), ActManager::Instance()->FindAct("DemoAct")->config->levels.front().sceneBuildIndex)
        << "Act 1 starts at its first level, the tutorial";
    EXPECT_EQ(LevelController::Instance()->difficulty(), GameDifficulty::HARD);
}

TEST_F(MainMenuTest, AnActCompletedInThePreviousRunOpensItsScreenWithTheStarsOfTheSavedSession) {
    // The boot scene is loaded alone first, because it brings the act manager; the act and the
    // session must both be saved before the menu loads and reads them.
    scenes().LoadNow(0);
    auto act = ActManager::Instance()->currentAct();
    act->completedActInPreviousRun = true;
    act->score = 2;
    ActManager::Instance()->SaveAct(act);
    ActSessionSaveData session;
    session.actCompleted = true;
    // One lost life costs one star, which leaves two, the quests star being the second.
    session.livesLost = 1;
    store().Save(SaveSystem::kActSessionKey, session, SaveSystem::PersistantFile(SaveSystem::kLastCheckpoint));
    scenes().LoadNow(kPcMenu);
    // Long enough for the screen to open and play through until its Continue button shows.
    StepSeconds(12.0f);
    auto& done = Screen<ActCompletedScreen>(Menu().actCompletedScreen);
    EXPECT_EQ(Active(), &done);
    // Showing the screen uses the flag up, so a later visit has no completed act to announce. The
    // saved score of 2 moves into previousBestScore, checked below.
    EXPECT_FALSE(ActManager::Instance()->currentAct()->completedActInPreviousRun);
    ASSERT_EQ(done.earnedStars().size(), 2u) << "the act and no quest to miss; a life was lost";
    EXPECT_EQ(done.earnedStars()[1].Get(), done.questsStar.Get());
    EXPECT_EQ(ActManager::Instance()->currentAct()->previousBestScore, 2);
    ASSERT_TRUE(done.btnContinue->gameObject().activeInHierarchy());
    done.btnContinue->onClick.Invoke();
    StepSeconds(1.0f);
    EXPECT_EQ(Active(), Menu().mainMenuScreen.type());
}

TEST_F(MainMenuTest, OnTouchAnActWithoutAMenuPictureStillOpensTheMainMenuAndTheContinuePrompt) {
    // With a saved scene the touch menu opens on the continue prompt; giving up there removes the
    // continue data and leads to the main menu.
    store().Save(SaveSystem::sceneKey, 3);
    Enter(kMobileMenu);
    EXPECT_EQ(Active(), Menu().gameInProgressScreen.type());
    auto& prompt = Screen<GameInProgressScreen>(Menu().gameInProgressScreen);
    // Shown again: the buttons still act once a click, so Give up closes the prompt alone.
    prompt.Show(nullptr, nullptr);
    prompt.btnGiveUp->onClick.Invoke();
    StepSeconds(1.0f);
    EXPECT_FALSE(SaveSystem::hasContinueData());
    EXPECT_EQ(Active(), Menu().mainMenuScreen.type());
}

TEST_F(MainMenuTest, TheFirstVisitWaitsForAnyButtonBeforeTheMainMenu) {
    // Overrides the value from SetUp, and must do so before Enter loads the menu.
    MainMenuBackgroundPC::firstTimeSeeingInSession = true;
    Enter();
    StepSeconds(2.0f);
    EXPECT_EQ(Active(), nullptr);
    // The keyboard is added after the check that nothing opens by itself. The key stays down for
    // two frames so that an update can see the press, and is then released.
    auto* keyboard = &engine::InputSystem::Current().AddDevice<engine::Keyboard>();
    keyboard->Press("space");
    StepFrames(2);
    keyboard->Release("space");
    StepSeconds(2.0f);
    EXPECT_EQ(Active(), Menu().mainMenuScreen.type());
}

using PlayTime = std::tuple<int, const char*>;
class PlayTimeTest : public ::testing::TestWithParam<PlayTime> {};

TEST_P(PlayTimeTest, ThePromptShowsMinutesAndSecondsWithoutHours) {
    EXPECT_EQ(GameInProgressScreen::FormatPlayTime(std::get<0>(GetParam())), std::get<1>(GetParam()));
}

// Hours are dropped, not folded into the minutes: 3725 s is 1 h 2 min 5 s and shows 02:05, and a
// full hour wraps from 59:59 to 00:00.
INSTANTIATE_TEST_SUITE_P(Spans, PlayTimeTest,
                         ::testing::Values(PlayTime{3725, "02:05"}, PlayTime{3599, "59:59"}, PlayTime{3600, "00:00"},
                                           PlayTime{0, "00:00"}));

}  // namespace
}  // namespace gloam::testing
