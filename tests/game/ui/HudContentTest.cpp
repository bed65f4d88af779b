/*
 * Loads the shipped HUD canvas into a small hand-built level and uses it through simulated clicks
 * and keys. LoadLevel comes first in each test, and its gameplay type decides whether the mobile
 * or the PC templates are used. Layout is checked through a text dump of the canvases, behaviour
 * through the components, the time scale and the save store. The clicks are fixed points on the
 * 1920x1080 canvas, so moving a button in the content means changing them here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/SceneLoader.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/UIDump.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/EventManager.h"
#include "game/input/InputManager.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "game/levels/ClearSpecificEnemiesCondition.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelLoader.h"
#include "game/ui/ColoredDotToggle.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/QualitySettingsManager.h"
#include "game/ui/SettingsScreen.h"
#include "game/ui/UIFlow.h"
#include "tests/support/InputFixture.h"

namespace {

using gloam::GameplayType;

// The game's own HUD canvas from content/, in a level of the given gameplay type.
class HudContentTest : public gloam::testing::SceneFixture, protected gloam::testing::SimulatedDevices {
protected:
    // SceneFixture is the first base and so is built first, which is why app() can be passed to
    // the devices. The processor is registered here, ahead of the InputManager that LoadLevel
    // creates.
    HudContentTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content"), SimulatedDevices(app()) {
        gloam::JoystickBounceCorrectionProcessor::Initialize();
    }

    // Creates the managers first and the HUD last, so that they exist when the canvas is built.
    // The loader and the level controller share one settings object and therefore agree on the
    // gameplay type.
    void LoadLevel(GameplayType type) {
        LoadScene(3, "Level", [this, type](engine::Scene& scene) {
            Create("Events").AddComponent<gloam::EventManager>();
            Create("Audio").AddComponent<gloam::AudioSettings>();
            auto settings = engine::DataAsset::Create<gloam::GeneralGameSettings>();
            settings->GameplayType = type;
            Create("Loader").AddComponent<gloam::LevelLoader>().gameSettings = settings;
            Create("Input").AddComponent<gloam::InputManager>();
            auto& win = Create("Win").AddComponent<gloam::ClearSpecificEnemiesCondition>();
            // Nothing in these tests clears the rat, so the level is not won while a screen is
            // being checked.
            win.charactersToClear = {&Create("Rat")};
            auto& level = Create("Level").AddComponent<gloam::LevelController>();
            level.settings = settings;
            level.successConditions = {&win};
            // The smallest scene that brings in the HUD: a single object that refers to the canvas
            // prefab.
            engine::SceneLoader::BuildFromJson(scene, nlohmann::json::parse(R"({"objects": [
                {"id": 1, "prefab": "prefabs/ui/HUDCanvas", "name": "HUDCanvas"}]})"), "scenes/HudTest");
        });
        StepFrames(2);
    }

    // Press and release fall in separate frames, so the game sees one complete key stroke.
    void TapEscape() {
        keyboard.Press("escape");
        StepFrames(1);
        keyboard.Release("escape");
        StepFrames(1);
    }

    // The first gradient colour of a switch's dot: the selected or the unselected style's.
    static engine::Color DotColor(const gloam::ColoredDotToggle& toggle) {
        return toggle.coloredDotElement->foregroundGradient->color1();
    }

    std::string Dump() { return engine::UIDump::Write(app().GetService<engine::CanvasRegistry>()); }
};

TEST_F(HudContentTest, TheHudShowsItsPiecesAndOpensItsSettingsScreenOverTheDimmedLevel) {
    LoadLevel(GameplayType::MOBILE);
    std::string dump = Dump();
    // The dump is printed with each failed search, since a missing text alone would not show what
    // the layout looked like instead.
    EXPECT_NE(dump.find("canvas HUDCanvas order 10 scale 1.00 size 1920x1080"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  CharacterInfoPanel rect (40, 880, 420, 160) alpha 1.00 [VerticalLayoutGroup]"),
              std::string::npos)
        << dump;
    // The coin row ends where its panel does, 970 + 70 = 880 + 160 = 1040. Icon and amount fill
    // its width: 70 + 10 between them + 340 = 420.
    EXPECT_NE(dump.find("Coins rect (40, 970, 420, 70) alpha 1.00 [CoinCounter ShinyElement]"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Icon rect (40, 970, 70, 70) alpha 1.00 text \"<sprite=0>\" [Text]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Amount rect (120, 970, 340, 70) alpha 1.00 text \"0\" [MultiText Text]"), std::string::npos)
        << dump;
    // A closed screen does not appear in the dump, so finding it later shows that it really
    // opened.
    EXPECT_EQ(dump.find("SettingsScreen"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("ControlsReminder"), std::string::npos) << dump;  // MOBILE: removed

    auto* hud = gloam::LevelHUDController::Instance().Get();
    ASSERT_NE(hud, nullptr);
    // Goes through the flow and not the button, so this test does not depend on where the button
    // sits.
    gloam::UIFlow::Instance()->GoToScreen(nullptr, hud->settingsScreen.type(), false);
    // Gives the dimming background time to fade in; it is expected at full alpha below.
    StepSeconds(0.5f);
    dump = Dump();
    EXPECT_NE(dump.find("  Background rect (0, 0, 1920, 1080) alpha 1.00 [Image CanvasGroup FadeCanvasGroupTween]"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("  SettingsScreen rect (0, 0, 1920, 1080) alpha 1.00 [Image SettingsScreen]"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Title rect"), std::string::npos) << dump;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(HudContentTest, OnPcTheScreensAndHudPiecesComeFromTheirPcTemplates) {
    LoadLevel(GameplayType::PC);
    auto* hud = gloam::LevelHUDController::Instance().Get();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->settingsScreen.type(), nullptr);
    // Only the start of the name is compared, so anything added after it does no harm.
    EXPECT_EQ(hud->settingsScreen.gameObject->name.rfind("SettingsScreenPC", 0), 0u);
    EXPECT_FALSE(hud->settingsScreen.gameObject->activeSelf());
    std::string dump = Dump();
    EXPECT_NE(dump.find("CharacterInfoPanelPC"), std::string::npos) << dump;
    // The space before rect matters: without it the search would also hit CharacterInfoPanelPC.
    EXPECT_EQ(dump.find("  CharacterInfoPanel rect"), std::string::npos) << dump;
    EXPECT_NE(dump.find("ControlsReminder"), std::string::npos) << dump;
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
}

TEST_F(HudContentTest, TheSettingsButtonPausesTheSwitchesFlipSoundAndMusicAndContinueResumes) {
    LoadLevel(GameplayType::MOBILE);
    auto* audio = gloam::AudioSettings::Instance().Get();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->SoundOn());
    // The settings button of the HUD; the screen it opens stops game time.
    ClickAt({1820, 980});
    StepSeconds(0.5f);
    auto* screen = dynamic_cast<gloam::SettingsScreen*>(gloam::UIFlow::Instance()->activeScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // The dot colours of the selected and the unselected style, as the content defines them.
    const engine::Color on(0.55f, 0.95f, 0.45f, 1.0f);
    const engine::Color off(0.55f, 0.55f, 0.6f, 1.0f);
    EXPECT_EQ(DotColor(*screen->soundToggle), on);
    EXPECT_EQ(DotColor(*screen->musicToggle), on);

    // Each switch flips its setting and its dot; a second tap inside the button's lockout does nothing.
    ClickAt({790, 620});
    ClickAt({790, 620});
    // Had the second tap counted, the sound would be back on.
    EXPECT_FALSE(audio->SoundOn());
    EXPECT_EQ(DotColor(*screen->soundToggle), off);
    // Lets the lockout run out before the next switch is tapped; the game is paused, so this is
    // real time.
    StepSeconds(0.6f);
    ClickAt({1130, 620});
    EXPECT_FALSE(audio->MusicOn());
    EXPECT_FALSE(screen->musicToggle->Active());
    EXPECT_EQ(DotColor(*screen->musicToggle), off);

    // The Continue button. The screen is only switched off and not destroyed, so its pointer can
    // still be read below.
    ClickAt({960, 55});
    StepSeconds(0.5f);
    EXPECT_EQ(gloam::UIFlow::Instance()->activeScreen(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST_F(HudContentTest, OnPcThePauseScreenShowsTheStoredSwitchesAndCancelContinues) {
    LoadLevel(GameplayType::PC);
    // Changed before the screen is opened, so the screen has to read the setting and cannot rely
    // on its default look.
    gloam::AudioSettings::Instance()->ToggleMusic();
    ClickAt({1820, 980});
    StepSeconds(0.5f);
    auto* screen = dynamic_cast<gloam::SettingsScreen*>(gloam::UIFlow::Instance()->activeScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject().name.rfind("SettingsScreenPC", 0), 0u);
    EXPECT_TRUE(screen->soundToggle->Active());
    EXPECT_FALSE(screen->musicToggle->Active());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // Escape acts as cancel here and closes the screen just as Continue does.
    TapEscape();
    StepSeconds(0.5f);
    EXPECT_EQ(gloam::UIFlow::Instance()->activeScreen(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The quality buttons: the preset in force is marked; another applies its engine level at once and is stored.
TEST_F(HudContentTest, TheQualityButtonsMarkThePresetInForceAndAnotherAppliesAndStoresItself) {
    using Preset = gloam::QualitySettingsPreset::PresetType;
    LoadLevel(GameplayType::MOBILE);
    ClickAt({1820, 980});
    StepSeconds(0.5f);
    auto* screen = dynamic_cast<gloam::SettingsScreen*>(gloam::UIFlow::Instance()->activeScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->qualitySettingsOptions.size(), 3u);
    // Writes one digit per option in list order, with 1 for the marked one: "010" means the middle
    // option. It also shows if two or none are marked.
    auto marked = [&] {
        std::string shown;
        for (const auto& option : screen->qualitySettingsOptions) shown += option->Active() ? "1" : "0";
        return shown;
    };
    auto& quality = *gloam::QualitySettingsManager::Instance();
    auto& store = app().GetService<engine::SaveStore>();
    const Preset first = quality.CurrentPresetType();
    // The starting preset is not fixed by the test, so the expected mark is worked out from it;
    // the options stand in the order Mid, High, Epic.
    EXPECT_EQ(marked(), first == Preset::Mid ? "100" : first == Preset::High ? "010" : "001");

    ClickAt({1220, 870});
    EXPECT_EQ(quality.CurrentPresetType(), Preset::Epic);
    EXPECT_EQ(marked(), "001");
    // The preset is stored as its enum number; the default of -1 stands for nothing stored.
    EXPECT_EQ(store.Load(gloam::QualitySettingsManager::currentSettingKey, -1), static_cast<int>(Preset::Epic));
    EXPECT_EQ(app().GetService<engine::QualitySettings>().GetQualityLevel(), 4) << "Epic names the engine's Ultra level";

    // The option in force ignores its clicks: nothing is stored again.
    store.DeleteKey(gloam::QualitySettingsManager::currentSettingKey);
    // The lockout has to be over first. Otherwise the click would be swallowed by it, and the
    // check would pass without reaching the option.
    StepSeconds(0.6f);
    ClickAt({1220, 870});
    EXPECT_FALSE(store.KeyExists(gloam::QualitySettingsManager::currentSettingKey));
    EXPECT_EQ(marked(), "001");

    StepSeconds(0.6f);
    // The first option, Mid, moves the mark back and sets engine level 2.
    ClickAt({700, 870});
    EXPECT_EQ(marked(), "100");
    EXPECT_EQ(app().GetService<engine::QualitySettings>().GetQualityLevel(), 2);
}

}  // namespace
