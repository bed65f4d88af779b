#include <gtest/gtest.h>

#include <string>

#include "engine/assets/SceneLoader.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/UIDump.h"
#include "game/foundation/EventManager.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "game/levels/ClearSpecificEnemiesCondition.h"
#include "game/levels/LevelController.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/UIFlow.h"
#include "tests/support/InputFixture.h"

namespace {

using gloam::GameplayType;

// The game's own HUD canvas from content/, in a level of the given gameplay type.
class HudContentTest : public gloam::testing::SceneFixture {
protected:
    HudContentTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {
        gloam::JoystickBounceCorrectionProcessor::Initialize();
    }

    void LoadLevel(GameplayType type) {
        LoadScene(3, "Level", [this, type](engine::Scene& scene) {
            Create("Events").AddComponent<gloam::EventManager>();
            auto& win = Create("Win").AddComponent<gloam::ClearSpecificEnemiesCondition>();
            win.charactersToClear = {&Create("Rat")};
            auto& level = Create("Level").AddComponent<gloam::LevelController>();
            level.settings = engine::DataAsset::Create<gloam::GeneralGameSettings>();
            level.settings->GameplayType = type;
            level.successConditions = {&win};
            engine::SceneLoader::BuildFromJson(scene, nlohmann::json::parse(R"({"objects": [
                {"id": 1, "prefab": "prefabs/ui/HUDCanvas", "name": "HUDCanvas"}]})"), "scenes/HudTest");
        });
        StepFrames(2);
    }

    std::string Dump() { return engine::UIDump::Write(app().GetService<engine::CanvasRegistry>()); }
};

TEST_F(HudContentTest, TheHudShowsItsPiecesAndOpensItsSettingsScreenOverTheDimmedLevel) {
    LoadLevel(GameplayType::MOBILE);
    std::string dump = Dump();
    EXPECT_NE(dump.find("canvas HUDCanvas order 10 scale 1.00 size 1920x1080"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  CharacterInfoPanel rect (40, 880, 420, 160) alpha 1.00 [VerticalLayoutGroup]"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Coins rect (40, 970, 420, 70) alpha 1.00 text \"<sprite=0> 0\" [Text]"), std::string::npos)
        << dump;
    EXPECT_EQ(dump.find("SettingsScreen"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("ControlsReminder"), std::string::npos) << dump;  // MOBILE: removed

    auto* hud = gloam::LevelHUDController::Instance().Get();
    ASSERT_NE(hud, nullptr);
    gloam::UIFlow::Instance()->GoToScreen(nullptr, hud->settingsScreen.type(), false);
    StepSeconds(0.5f);
    dump = Dump();
    EXPECT_NE(dump.find("  Background rect (0, 0, 1920, 1080) alpha 1.00 [Image CanvasGroup FadeCanvasGroupTween]"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("  SettingsScreen rect (0, 0, 1920, 1080) alpha 1.00 [Image UIScreen]"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Title rect"), std::string::npos) << dump;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(HudContentTest, OnPcTheScreensAndHudPiecesComeFromTheirPcTemplates) {
    LoadLevel(GameplayType::PC);
    auto* hud = gloam::LevelHUDController::Instance().Get();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->settingsScreen.type(), nullptr);
    EXPECT_EQ(hud->settingsScreen.gameObject->name.rfind("SettingsScreenPC", 0), 0u);
    EXPECT_FALSE(hud->settingsScreen.gameObject->activeSelf());
    std::string dump = Dump();
    EXPECT_NE(dump.find("CharacterInfoPanelPC"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("  CharacterInfoPanel rect"), std::string::npos) << dump;
    EXPECT_NE(dump.find("ControlsReminder"), std::string::npos) << dump;
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
}

}  // namespace
