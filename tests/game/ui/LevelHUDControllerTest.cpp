/*
 * Checks how the HUD ties open screens to the game clock and the dimming background, and how the
 * controls reminder depends on the gameplay type. LoadHud builds the level, background and screens
 * in code and wires them into the HUD; the tests then open and close screens through the shared
 * flow object and step time. Stepping keeps real time moving even at a time scale of zero, which
 * lets a test see fades and delays end in a paused level.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/foundation/EventManager.h"
#include "game/levels/ClearSpecificEnemiesCondition.h"
#include "game/levels/LevelController.h"
#include "game/ui/ControlsReminderPanel.h"
#include "game/ui/LevelHUDController.h"
#include "tests/game/ui/UIFixture.h"

namespace {

using gloam::GameplayType;

class LevelHUDControllerTest : public gloam::testing::UIFixture {
protected:
    // A level with its controller, the HUD on the canvas, a dimming background and three screens.
    void LoadHud(GameplayType type) {
        LoadLevel(type, [this, type] {
            Create("Events").AddComponent<gloam::EventManager>();
            auto& win = Create("Win").AddComponent<gloam::ClearSpecificEnemiesCondition>();
            win.charactersToClear = {&Create("Rat")};
            level = &Create("Level").AddComponent<gloam::LevelController>();
            level->settings = engine::DataAsset::Create<gloam::GeneralGameSettings>();
            // The loader and the level's settings get the same type, so the two agree on the
            // platform.
            level->settings->GameplayType = type;
            level->successConditions = {&win};

            engine::RectTransform& background = Element("Background", canvas->transform(), {0, 0, 1920, 1080});
            background.gameObject().AddComponent<engine::Image>();
            dimmer = &background.gameObject().AddComponent<engine::CanvasGroup>();
            // Starts false, so the true value found later shows that opening a screen changed it.
            dimmer->blocksRaycasts = false;
            auto& dim = background.gameObject().AddComponent<gloam::FadeCanvasGroupTween>();
            dim.canvasGroup = dimmer;
            dim.css = Style(0.2f);

            settings = &MakeScreen("SettingsScreen");
            shop = &MakeScreen("OnLevelShopScreen");
            gameOver = &MakeScreen("GameOverMenu");
            hud = &canvas->gameObject().AddComponent<gloam::LevelHUDController>();
            hud->backgroundTween = &dim;
            hud->backgroundCanvasGroup = dimmer;
            hud->gameOverScreen.gameObject = &gameOver->gameObject();
            hud->settingsScreen.gameObject = &settings->gameObject();
            hud->shopScreen.gameObject = &shop->gameObject();
        });
        StepFrames(2);
    }

    gloam::LevelController* level = nullptr;
    gloam::LevelHUDController* hud = nullptr;
    engine::CanvasGroup* dimmer = nullptr;
    gloam::UIScreen* settings = nullptr;
    gloam::UIScreen* shop = nullptr;
    gloam::UIScreen* gameOver = nullptr;
};

TEST_F(LevelHUDControllerTest, OpenScreensPauseTheLevelAndTheGameOverScreenComesThreeRealSecondsAfterAFailure) {
    LoadHud(GameplayType::MOBILE);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    flow->GoToScreen(nullptr, settings, false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(hud->showingBackground());
    EXPECT_TRUE(dimmer->blocksRaycasts);
    flow->GoToScreen(nullptr, shop, true);
    // The 0.2 s fade has ended after half a second although the time scale is 0, so it runs on
    // unscaled time.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(dimmer->alpha(), 1.0f);

    // The failure comes while the game stands still.
    gloam::EventManager::TriggerEvent(gloam::EventManager::LevelFailed, gloam::EventParam::Empty());
    // Just short of the 3 s delay, so the shop must still be up; the next half second makes 3.4 s
    // and leaves room for the shop to hide.
    StepSeconds(2.9f);
    EXPECT_EQ(flow->activeScreen(), shop);
    StepSeconds(0.5f);  // 3 s, then the shop hides before the game-over screen shows
    EXPECT_EQ(flow->activeScreen(), gameOver);
    EXPECT_TRUE(gameOver->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    // Three screens were opened, so three closes empty the flow; the half second after each lets
    // one hide before the next is closed. The clock must be back at 1 once no screen is left.
    for (int i = 0; i < 3; ++i) {
        flow->CloseActiveScreen(nullptr);
        StepSeconds(0.5f);
    }
    EXPECT_EQ(flow->activeScreen(), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hud->showingBackground());
    EXPECT_FALSE(dimmer->blocksRaycasts);
    EXPECT_FLOAT_EQ(dimmer->alpha(), 0.0f);
}

TEST_F(LevelHUDControllerTest, TheControlsReminderLeavesMobileAndFadesInOnPcAfterItsDelay) {
    LoadHud(GameplayType::MOBILE);
    engine::RectTransform& panel = Element("Reminder", canvas->transform(), {0, 0, 300, 100});
    panel.gameObject().AddComponent<engine::CanvasGroup>();
    panel.gameObject().AddComponent<gloam::ControlsReminderPanel>();
    // The panel is expected to be destroyed, after which `panel` must not be touched; the Ref can
    // still be asked whether its object exists.
    engine::Ref<engine::GameObject> mobilePanel(panel.gameObject());
    StepFrames(2);
    EXPECT_FALSE(mobilePanel);

    // This load overwrites the fixture's pointers, so `settings` below is the screen of the PC
    // level.
    LoadHud(GameplayType::PC);
    engine::RectTransform& pcPanel = Element("Reminder", canvas->transform(), {0, 0, 300, 100});
    auto& group = pcPanel.gameObject().AddComponent<engine::CanvasGroup>();
    auto& fade = pcPanel.gameObject().AddComponent<gloam::FadeCanvasGroupTween>();
    fade.canvasGroup = &group;
    fade.css = Style(0.2f);
    pcPanel.gameObject().AddComponent<gloam::ControlsReminderPanel>().fadeCanvasTween = &fade;
    StepFrames(1);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    // A screen opened during the delay pauses the level: the scaled delay waits for it to close.
    flow->GoToScreen(nullptr, settings, false);
    // Six seconds are longer than the reminder's delay, so a delay in real time would have shown
    // the panel by now. After the close, 5.5 s must cover the delay and the 0.2 s fade.
    StepSeconds(6.0f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    flow->CloseActiveScreen(nullptr);
    StepSeconds(5.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
}

}  // namespace
