#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/foundation/EventManager.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/PlayerState.h"
#include "tests/app/PlayFixture.h"

namespace gloam::testing {
namespace {

using DemoActTest = PlayFixture;

TEST_F(DemoActTest, TheAutopilotClearsTheFirstLevelOnceAndTheNextStartsWithTheHerosHitPointsAndCoins) {
    Boot(LevelOptions(kLevel1, 7));
    float handedHitPoints = -1;
    int handedCoins = -1;
    std::size_t handedUpgrades = 0;
    onEvent = [&](const Heard& event) {
        if (event.name != EventManager::OnGoingToNextLevel) return;
        handedHitPoints = Hero()->hitPoints.currentValue();
        handedCoins = PlayerState::Instance()->Coins;
        handedUpgrades = PlayerState::Instance()->activeUpgrades.size();
    };
    ASSERT_TRUE(PlayUntil([&] { return Count(EventManager::LevelComplete) > 0; }, 150))
        << "the first level was not cleared in 150 game seconds\n" << output.str();
    EXPECT_EQ(Count(EventManager::CharacterIsKilled), 10)
        << "two placed crabs, an armoured crab, a pirate rat, a fish rat, a training dummy, a mummy and three crabs of "
           "the waves";
    ASSERT_TRUE(PlayUntil([&] { return Count(EventManager::LevelStarted) == 2; }, 10));
    onEvent = nullptr;
    EXPECT_EQ(ActiveScene(), kLevel1 + 1);
    EXPECT_EQ(Count(EventManager::LevelComplete), 1);
    EXPECT_EQ(Count(EventManager::LevelFailed), 0);
    EXPECT_EQ(Count(EventManager::OnCheckpointReached), 1);
    ASSERT_GT(handedHitPoints, 0) << "the hero went on alive";
    EXPECT_FLOAT_EQ(Hero()->hitPoints.currentValue(), handedHitPoints);
    EXPECT_EQ(static_cast<int>(PlayerState::Instance()->Coins), handedCoins);
    EXPECT_EQ(PlayerState::Instance()->activeUpgrades.size(), handedUpgrades);
    EXPECT_EQ(Finish(), 0) << output.str();
}

TEST_F(DemoActTest, AHeroThatStandsAmongTheEnemiesDiesAndTheLevelFailsOnce) {
    HeadlessRunOptions options = LevelOptions(kLevel1, 7);
    options.passive = true;
    Boot(options);
    ASSERT_TRUE(PlayUntil([&] { return Count(EventManager::LevelFailed) > 0; }, 150))
        << "the crabs did not kill a hero that stood still\n" << output.str();
    EXPECT_TRUE(Hero()->IsDead());
    PlayFrames(5 * 60);
    EXPECT_EQ(Count(EventManager::LevelFailed), 1);
    EXPECT_EQ(Count(EventManager::LevelComplete), 0);
    EXPECT_EQ(ActiveScene(), kLevel1) << "a failed level stays for the game-over screen";
    EXPECT_EQ(Finish(), 0) << output.str();
}

// The same level in a MOBILE build: the shipped content with the demo levels' settings saying MOBILE.
TEST_F(DemoActTest, OnMobileTheAutopilotWalksAndFightsByTouchAlone) {
    const std::filesystem::path content = files.path() / "content";
    std::filesystem::copy(GLOAM_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
    std::ofstream(content / "assets" / "DemoLevelSettings.json") << R"({"class": "GeneralGameSettings", "GameplayType": "MOBILE"})";
    HeadlessRunOptions options = LevelOptions(kLevel1, 11);
    options.contentDir = content.string();
    options.recordInput = (files.path() / "touches.txt").string();
    Boot(options);
    ASSERT_TRUE(PlayUntil([&] { return Count(EventManager::PlayerDamageInflicted) >= 3; }, 60))
        << "the hero did not fight by touch\n" << output.str();
    EXPECT_EQ(Count(EventManager::OnCheckpointReached), 1) << "the joystick walked the hero to the checkpoint";
    EXPECT_EQ(Finish(), 0) << output.str();
    std::istringstream steps(ReadFile(options.recordInput));
    int touches = 0;
    for (std::string line; std::getline(steps, line);) {
        if (line.empty() || line[0] == '#') continue;
        EXPECT_NE(line.find("<Touchscreen>"), std::string::npos) << "a step of another device: " << line;
        ++touches;
    }
    EXPECT_GT(touches, 10);
}

TEST_F(DemoActTest, TheAutopilotPlaysTheWholeActAndTheRunEndsWithExitZeroOnceTheActIsCompleted) {
    HeadlessRunOptions options = LevelOptions(kLevel1, 3);
    options.limited = false;
    options.saveDir = (files.path() / "saves").string();
    SaveSystem::SetLoadNextLevelDataOnNextStart(false);
    EXPECT_EQ(RunHeadless(options, output), 0) << output.str();
    const std::string report = output.str();
    for (const char* line : {"level completed: DemoLevel1 (build index 3)", "level completed: DemoLevel2 (build index 4)",
                             "level completed: DemoLevel3 (build index 5)", "act completed", "levels cleared: 3\n",
                             "levels failed: 0\n", "errors: 0\n"}) {
        EXPECT_NE(report.find(line), std::string::npos) << "no '" << line << "' in\n" << report;
    }
}

}  // namespace
}  // namespace gloam::testing
