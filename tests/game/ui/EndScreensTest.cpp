/*
 * Plays the game-over, give-up and victory screens on the real demo level and checks lives, saves,
 * time scale and the scene that follows. Each test enters through StartWithLives, which saves the
 * number of lives before the level loads. The death tests go on with DieAndWaitForGameOver, and
 * buttons are pressed by invoking their click events. A menu reference belongs to the loaded
 * level, so it must not be used after a step long enough to change the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/levels/LevelController.h"
#include "game/progression/ActSessionState.h"
#include "game/ui/GameOverMenu.h"
#include "game/ui/ActProgressTracker.h"
#include "game/progression/ActManager.h"
#include "game/ui/GiveUpMenu.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/SettingsScreen.h"
#include "game/ui/VictoryMenu.h"
#include "tests/game/persistence/ContentLevelFixture.h"

namespace gloam::testing {
namespace {

// The first demo level with its shipped HUD: the end screens as a player meets them, the level paused while
// they are open, their waits on real time.
class EndScreensTest : public ContentLevelFixture {
protected:
    static constexpr int kDemoLevel1 = 3;

    // The lives are saved before the load, so the level starts with them. The first call boots the
    // game; a later one in the same test only loads the scene again.
    void StartWithLives(int lives) {
        store().Save("LivesCurrency", lives);
        if (booted_) {
            scenes().LoadNow(kDemoLevel1);
        } else {
            StartAt(kDemoLevel1);
            booted_ = true;
        }
        StepSeconds(1.0f);
    }
    // The hero dies; the game-over screen comes 3 s of real time later, also with the game frozen.
    GameOverMenu& DieAndWaitForGameOver() {
        Hero().Kill();
        engine::Time::SetTimeScale(0.0f);
        // A tenth of a second past the delay, so up to that much of the screen's own time has
        // already run when the menu is returned.
        StepSeconds(LevelHUDController::kGameOverDelaySeconds + 0.1f);
        auto* menu = engine::FindObjectOfType<GameOverMenu>();
        EXPECT_NE(menu, nullptr) << "the game-over screen did not open";
        return *menu;
    }
    // An unset reference counts as not shown, and so does a button under an inactive parent.
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button.Get() != nullptr && button->gameObject().activeInHierarchy();
    }
    // Reads the lost lives from the checkpoint file with the given prefix. Returns -1 when there
    // is no record, so a missing save cannot pass for zero lives lost.
    int SavedLivesLost(const char* prefix) {
        const nlohmann::json* record = store().FindJson(SaveSystem::kActSessionKey, SaveSystem::PersistantFile(prefix));
        return record != nullptr ? record->at("livesLost").get<int>() : -1;
    }

    bool booted_ = false;
};

TEST_F(EndScreensTest, WithLivesToSpareTheScreenTakesOneAndRetriesFromTheLastCheckpointFourSecondsLater) {
    StartWithLives(2);
    GameOverMenu& menu = DieAndWaitForGameOver();
    EXPECT_FALSE(Shown(menu.btnContinue));
    // One of the two lives is taken as soon as the screen opens, in the state and in the store
    // alike.
    EXPECT_EQ(State().Lives.amount, 1);
    EXPECT_EQ(store().Load("LivesCurrency", 0), 1);
    EXPECT_EQ(ActSessionState::Instance()->livesLost, 1);
    // A reload from either checkpoint keeps the life lost: the no-life-lost star is gone for this session.
    EXPECT_EQ(SavedLivesLost(SaveSystem::kStartCheckpoint), 1);
    EXPECT_EQ(SavedLivesLost(SaveSystem::kLastCheckpoint), 1);
    // The extra second leaves time for the level to load after the retry wait.
    StepSeconds(GameOverMenu::kRetrySeconds + 1.0f);
    EXPECT_EQ(ActiveScene(), kDemoLevel1);
    EXPECT_EQ(engine::FindObjectOfType<GameOverMenu>(), nullptr) << "the level was loaded again";
    // The hero of the reloaded level is at full hit points, while the session below still
    // remembers the lost life.
    EXPECT_FLOAT_EQ(Hero().hitPoints.currentValue(), Hero().hitPoints.maxValue());
    EXPECT_EQ(ActSessionState::Instance()->livesLost, 1);
}

TEST_F(EndScreensTest, TheLastLifeGivesGiveUpThenContinueWhichRestartsTheLevelWithThreeLives) {
    StartWithLives(1);
    GameOverMenu& menu = DieAndWaitForGameOver();
    EXPECT_EQ(State().Lives.amount, 0);
    // The 3 s wait is over: Give up comes at 1.9 s of the screen, Continue at 2 s.
    StepSeconds(1.85f);
    // Falls between the two buttons' times. It fails in one case only: Continue visible without
    // Give up.
    EXPECT_TRUE(Shown(menu.btnGiveUp) || !Shown(menu.btnContinue));
    StepSeconds(0.2f);
    ASSERT_TRUE(Shown(menu.btnGiveUp));
    ASSERT_TRUE(Shown(menu.btnContinue));
    // Cleared so that the list below holds only what the Continue button raises.
    recorder->heard.clear();
    menu.btnContinue->onClick.Invoke();
    std::vector<std::string> lives;
    for (const auto& heard : recorder->heard) {
        if (heard.name == EventManager::PlayerAddedLives || heard.name == EventManager::PlayerSetLives) {
            lives.push_back(heard.name + " " + std::to_string(*heard.param.AdditionalParam().As<int>()));
        }
    }
    // The order counts as well: the lives are announced as added first, then as set.
    EXPECT_EQ(lives, (std::vector<std::string>{"PlayerAddedLives 3", "PlayerSetLives 3"}));
    EXPECT_EQ(store().Load("LivesCurrency", 0), 3);
    // Tells the next start to use the starting checkpoint and not the last one, so the level
    // begins anew.
    EXPECT_TRUE(SaveSystem::loadStartingCheckpointOnNextStart());
    StepSeconds(4.0f);
    EXPECT_EQ(ActiveScene(), kDemoLevel1);
    EXPECT_EQ(State().Lives.amount, 3);
    EXPECT_EQ(ActSessionState::Instance()->livesLost, 1) << "the restart keeps the life the session lost";
}

// The game-over screen's act bar: a bar per shown level of the act, coloured before, at and after this level,
// a mark where the hero died, and the hero lifted above this level's bar; the retry variant hides it.
TEST_F(EndScreensTest, TheGameOverScreensActBarShowsTheActTheDeathAndTheHero) {
    StartWithLives(1);
    GameOverMenu& menu = DieAndWaitForGameOver();
    ActProgressTracker* tracker = menu.actProgressBar.Get();
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(tracker->gameObject().activeInHierarchy());
    StepFrames(2);
    ASSERT_TRUE(tracker->isInitialized());
    // The current level may be absent, hence the check before it is dereferenced; the second value
    // lists the levels that get a bar.
    auto [current, shown] = ActManager::Instance()->GetActLevelsProgressionData();
    ASSERT_TRUE(current.has_value());
    ASSERT_EQ(tracker->bars().size(), shown.size());
    const int here = ActManager::Instance()->GetLevelNumber(*current);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const TrapezoidElement& bar = *tracker->bars()[i];
        const int number = ActManager::Instance()->GetLevelNumber(shown[i]);
        // Earlier levels take color1, this one color2 and later ones the background colour.
        const engine::Color expected = number < here ? bar.css->color1 : number == here ? bar.css->color2 : bar.css->backgroundColor;
        EXPECT_EQ(bar.foregroundImage->color(), expected) << "bar " << i;
        // Every second bar is inverted: 0 and 2 are not, 1 and 3 are.
        EXPECT_EQ(bar.backgroundImage->options.inverted, i % 2 == 1) << "bar " << i;
    }
    engine::RectTransform* bar = tracker->currentLevelBarRect();
    ASSERT_NE(bar, nullptr);
    int marks = 0;
    for (int i = 0; i < bar->transform().childCount(); ++i) {
        // rfind with position 0 tests for a prefix, so a name with something added after DeathIcon
        // counts too.
        marks += bar->transform().GetChild(i).gameObject().name.rfind("DeathIcon", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(marks, 1) << "one death in this level";
    // Shown again, the screen places the hero above this level's bar, drawn over the bars.
    tracker->InitBar();
    ASSERT_NE(tracker->characterIconRect(), nullptr);
    // The icon shares the parent of the bar row and is not a child of one bar.
    EXPECT_EQ(tracker->characterIconRect()->transform().parent(), tracker->actBarRect->transform().parent());
}

TEST_F(EndScreensTest, MoreLivesThanIconsOrNoneLeftNeverReachPastTheIcons) {
    // Runs the whole death twice in one test. Five lives become 4, and zero stays 0 instead of
    // going negative.
    for (int lives : {5, 0}) {
        StartWithLives(lives);
        GameOverMenu& menu = DieAndWaitForGameOver();
        // Long enough for Continue, which comes at 2 s, yet shorter than the four-second retry, so
        // the menu still exists when it is read.
        StepSeconds(2.5f);
        EXPECT_EQ(State().Lives.amount, lives > 0 ? lives - 1 : 0);
        if (lives == 0) {
            EXPECT_TRUE(Shown(menu.btnContinue)) << "no lives: the game-over variant";
        }
    }
}

TEST_F(EndScreensTest, GivingUpFromTheGameOverScreenClearsTheContinueAndGoesToTheMainMenu) {
    StartWithLives(1);
    // Starting the level has already left something to continue, so the later check proves that
    // giving up removed it.
    ASSERT_TRUE(SaveSystem::hasContinueData());
    GameOverMenu& menu = DieAndWaitForGameOver();
    StepSeconds(2.1f);
    menu.btnGiveUp->onClick.Invoke();
    // Gone at once, before the scene changes.
    EXPECT_FALSE(SaveSystem::hasContinueData());
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), 2) << "the demo levels play as PC";
}

TEST_F(EndScreensTest, ThePauseScreensGiveUpAsksFirstAndNoKeepsTheGamePaused) {
    StartWithLives(3);
    auto* hud = LevelHUDController::Instance().Get();
    hud->OpenPauseScreen();
    StepSeconds(0.5f);
    auto* settings = engine::FindObjectOfType<SettingsScreen>();
    ASSERT_NE(settings, nullptr);
    settings->OnBTNGiveUpTap();
    StepSeconds(0.8f);
    auto* giveUp = engine::FindObjectOfType<GiveUpMenu>();
    ASSERT_NE(giveUp, nullptr);
    giveUp->btnNo->onClick.Invoke();
    StepSeconds(0.8f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the pause screen is open again";
    EXPECT_NE(engine::FindObjectOfType<SettingsScreen>(), nullptr);
    // The same settings object serves again after No, so the pointer from before is reused.
    settings->OnBTNGiveUpTap();
    StepSeconds(0.8f);
    engine::FindObjectOfType<GiveUpMenu>()->btnGiveUp->onClick.Invoke();
    // Time runs again right on the click, since the change of scene follows only afterwards.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(SaveSystem::hasContinueData());
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), 2);
}

}  // namespace
}  // namespace gloam::testing

namespace gloam::testing {
namespace {

TEST_F(EndScreensTest, TheLastLevelOfTheGameShowsTheVictoryScreenWithoutPausingAndItsContinueGoesHomeOnce) {
    StartWithLives(3);
    // An extra act holding just this level goes to the end of the list, so finishing the level
    // finishes the game.
    auto last = engine::DataAsset::Create<ActConfig>();
    last->key = "Finale";
    last->levels.push_back({"DemoLevel1", kDemoLevel1});
    ActManager::Instance()->actConfigs.push_back(last);
    LevelController::Instance()->SkipLevel();
    StepSeconds(1.0f);
    auto* victory = engine::FindObjectOfType<VictoryMenu>();
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "shown outside the stack, it pauses nothing";
    EXPECT_EQ(ActiveScene(), kDemoLevel1);
    victory->btnContinue->onClick.Invoke();
    // The button hides itself on the first press, which is what keeps the way home from starting
    // twice.
    EXPECT_FALSE(victory->btnContinue->gameObject().activeSelf());
    EXPECT_FALSE(SaveSystem::hasContinueData());
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), 2);
    // Takes the extra act off again, leaving the manager's list as it was.
    ActManager::Instance()->actConfigs.pop_back();
}

}  // namespace
}  // namespace gloam::testing
