#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/ui/BackButton.h"
#include "game/ui/UIButton.h"
#include "tests/game/ui/UIFixture.h"

namespace {

using Events = std::vector<std::string>;

class UIFlowTest : public gloam::testing::UIFixture {};

TEST_F(UIFlowTest, ReplacingAndClosingKeepTheStackTheEventOrderAndTheInputMaps) {
    LoadLevel();
    gloam::UIScreen& settings = MakeScreen("Settings");
    gloam::UIScreen& giveUp = MakeScreen("GiveUp");
    RecordFlow();
    EXPECT_EQ(LiveMaps(), "Gameplay Movement");

    flow->GoToScreen(nullptr, &settings, false);
    EXPECT_EQ(TakeEvents(), (Events{"showed Settings", "started Settings"}));
    EXPECT_TRUE(settings.gameObject().activeSelf());
    EXPECT_EQ(LiveMaps(), "UI");

    // A replacement shows only once the old screen has hidden; until then the old one is on top.
    flow->GoToScreen(nullptr, &giveUp, false);
    EXPECT_EQ(TakeEvents(), (Events{"hidden Settings"}));
    EXPECT_EQ(flow->activeScreen(), &settings);
    StepSeconds(0.2f);
    EXPECT_TRUE(TakeEvents().empty());
    StepSeconds(0.2f);
    EXPECT_EQ(TakeEvents(), (Events{"showed GiveUp"}));
    EXPECT_FALSE(settings.gameObject().activeSelf());
    EXPECT_EQ(flow->screenStack.size(), 2u);

    // Closing brings the one below back after the top has hidden.
    flow->CloseActiveScreen(nullptr);
    EXPECT_EQ(TakeEvents(), (Events{"hidden GiveUp"}));
    StepSeconds(0.4f);
    EXPECT_EQ(TakeEvents(), (Events{"showed Settings"}));
    EXPECT_TRUE(settings.gameObject().activeSelf());

    // The last close gives the gameplay maps back at once and says "none" last.
    flow->CloseActiveScreen(nullptr);
    EXPECT_EQ(TakeEvents(), (Events{"last", "hidden Settings", "showed none"}));
    EXPECT_EQ(LiveMaps(), "Gameplay Movement");
    flow->CloseActiveScreen(nullptr);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(UIFlowTest, OverlaysLeaveTheScreenBelowAloneAndTweenlessScreensSwapWithinAFrame) {
    LoadLevel();
    gloam::UIScreen& shop = MakeScreen("Shop");
    gloam::UIScreen& popup = MakeScreen("Popup", {});
    gloam::UIScreen& comic = MakeScreen("Comic", {});
    RecordFlow();

    flow->GoToScreen(nullptr, &popup, true);
    EXPECT_EQ(TakeEvents(), (Events{"showed Popup", "started Popup"}));
    flow->GoToScreen(nullptr, &shop, true);
    flow->CloseActiveScreen(nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(TakeEvents(), (Events{"showed Shop", "hidden Shop"}));
    EXPECT_TRUE(popup.gameObject().activeSelf());

    // A screen without tweens hides within the call, so the next one is shown before "hidden" is raised.
    flow->GoToScreen(nullptr, &comic, false);
    EXPECT_EQ(TakeEvents(), (Events{"showed Comic", "hidden Popup"}));
    EXPECT_FALSE(popup.gameObject().activeSelf());

    flow->ClearScreenStack();
    EXPECT_EQ(flow->activeScreen(), nullptr);
    EXPECT_TRUE(comic.gameObject().activeSelf());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(UIFlowTest, TheCascadeRunsOnRealTimeWhileTheGameIsPausedAndSkipsTheSource) {
    LoadLevel();
    gloam::UIScreen& screen = MakeScreen("Upgrades", {0.2f, 0.2f, 0.2f});
    screen.cascadeDelay = 0.1f;
    engine::Time::SetTimeScale(0.0f);

    bool shown = false;
    screen.Show(nullptr, [&shown] { shown = true; });
    // Three tweens: the wait is the last one's 0.2 s plus 3 x 0.1 s.
    StepSeconds(0.45f);
    EXPECT_FALSE(shown);
    StepSeconds(0.1f);
    EXPECT_TRUE(shown);
    for (int i = 0; i < 3; ++i) {
        auto* group = screen.transform().GetChild(i).gameObject().GetComponent<engine::CanvasGroup>();
        EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << i;
    }

    // Hiding with the middle part as the source leaves that part alone and waits 0.2 + 2 x 0.1 s.
    bool hidden = false;
    engine::GameObject& middle = screen.transform().GetChild(1).gameObject();
    screen.Hide(&middle, [&hidden] { hidden = true; });
    StepSeconds(0.35f);
    EXPECT_FALSE(hidden);
    StepSeconds(0.1f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(screen.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(middle.GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(screen.transform().GetChild(2).gameObject().GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UIFlowTest, CancelPressesTheBackButtonOfTheTopScreenOnly) {
    gloam::UIScreen* settings = nullptr;
    gloam::UIScreen* shop = nullptr;
    gloam::UIButton* settingsBack = nullptr;
    LoadLevel(gloam::GameplayType::PC, [&] {
        settings = &MakeScreen("Settings");
        shop = &MakeScreen("Shop");
        engine::RectTransform& back = Element("Back", settings->transform(), {0, 0, 50, 50});
        back.gameObject().AddComponent<engine::Image>();
        settingsBack = &back.gameObject().AddComponent<gloam::UIButton>();
        back.gameObject().AddComponent<gloam::BackButton>();
    });
    int presses = 0;
    settingsBack->onClick.Add([&] {
        ++presses;
        flow->CloseActiveScreen(&settingsBack->gameObject());
    });
    auto tapEscape = [this] {
        keyboard.Press("escape");
        StepFrames(1);
        keyboard.Release("escape");
        StepFrames(1);
    };

    flow->GoToScreen(nullptr, settings, false);
    flow->GoToScreen(nullptr, shop, true);
    StepSeconds(0.5f);
    tapEscape();
    EXPECT_EQ(presses, 0);  // the shop is on top

    flow->CloseActiveScreen(nullptr);
    StepSeconds(0.5f);
    settingsBack->SetInteractable(false);
    tapEscape();
    EXPECT_EQ(presses, 0);

    settingsBack->SetInteractable(true);
    tapEscape();
    // The click locks the button out, so the submit that follows presses nothing.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(flow->activeScreen(), nullptr);
}

}  // namespace
