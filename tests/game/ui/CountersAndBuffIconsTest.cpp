/*
 * Checks that the coin and key texts follow the wallet's currencies and that the buff strip makes
 * and fills its icons. LoadCounters builds the wallet, both counters and the strip by hand while
 * the HUD loads. It has to run first in a test, because the fixture's pointers are null until
 * then. The tests then change the wallet through Add, or write to an icon through its interface,
 * step frames where time matters, and read the labels back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "game/progression/PlayerState.h"
#include "game/ui/BuffIcon.h"
#include "game/ui/CoinCounter.h"
#include "game/ui/IBuffIcon.h"
#include "game/ui/IPlayerCharacterBuffDisplay.h"
#include "game/ui/KeysCounter.h"
#include "game/ui/PlayerCharacterBuffDisplay.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using gloam::EventManager;

// The HUD's coin and key counters over a wallet of 7 coins and 3 keys, and the buff strip with its icon
// template.
class CountersAndBuffIconsTest : public gloam::testing::HudFixture {
protected:
    void LoadCounters() {
        LoadHud([this] {
            wallet = &Create("PlayerState").AddComponent<gloam::PlayerState>();
            // The amounts go in before the counters are created, because the first test expects
            // the texts to start from them.
            wallet->Coins.amount = 7;
            wallet->Keys.amount = 3;
            coins = &Create("Coins").AddComponent<gloam::CoinCounter>();
            coins->coinsAmountText = &Label("CoinsText", canvas->transform());
            keys = &Create("Keys").AddComponent<gloam::KeysCounter>();
            keys->keysAmountText = &Label("KeysText", canvas->transform());
            MakeBuffStrip();
        });
    }

    // Builds the strip, its style and an icon template whose two badges are wired into the
    // BuffIcon fields. Called from inside the HUD's loading, as it needs the canvas.
    void MakeBuffStrip() {
        engine::RectTransform& strip = Element("BuffStrip", canvas->transform(), {0, 0, 400, 80});
        display = &strip.gameObject().AddComponent<gloam::PlayerCharacterBuffDisplay>();
        display->selfRectTransform = &strip;
        display->buffCSS = engine::DataAsset::Create<gloam::BuffIconCSS>();
        // The two badge colours differ so that the test can tell whether each one reached the
        // right background.
        display->buffCSS->levelBackgroundColor = engine::Color(1, 0, 0, 1);
        display->buffCSS->chargesBackgroundColor = engine::Color(0, 0, 1, 1);
        // The template hangs under the canvas and not under the strip, so the later parent check
        // proves that a made icon was put into the strip.
        engine::RectTransform& icon = Element("BuffIcon", canvas->transform(), {0, 0, 80, 80});
        auto& prefab = icon.gameObject().AddComponent<gloam::BuffIcon>();
        prefab.iconImage = &icon.gameObject().AddComponent<engine::Image>();
        // Both badges have the same shape, an image with a text below it; the name alone decides
        // which set of fields they fill.
        for (const char* badge : {"Level", "Charges"}) {
            engine::RectTransform& part = Element(badge, icon.transform(), {0, 0, 30, 30});
            auto& background = part.gameObject().AddComponent<engine::Image>();
            engine::RectTransform& label = Element(std::string(badge) + "Text", part.transform(), {0, 0, 30, 30});
            auto& text = label.gameObject().AddComponent<engine::Text>();
            // Wrapped in a string to compare the characters; two char pointers would compare
            // addresses.
            if (std::string(badge) == "Level") {
                prefab.levelContainer = &part.gameObject();
                prefab.levelBackground = &background;
                prefab.levelText = &text;
            } else {
                prefab.chargesContainer = &part.gameObject();
                prefab.chargesBackground = &background;
                prefab.chargesText = &text;
            }
        }
        // Switched off once it is fully wired; the icon made from it is expected to start hidden
        // too.
        icon.gameObject().SetActive(false);
        display->buffIconPrefab = &prefab;
    }

    void AddCoins(int change) { wallet->Coins.Add(change); }
    std::string CoinsShown() const { return coins->coinsAmountText->text(); }

    gloam::PlayerState* wallet = nullptr;
    gloam::CoinCounter* coins = nullptr;
    gloam::KeysCounter* keys = nullptr;
    gloam::PlayerCharacterBuffDisplay* display = nullptr;
};

TEST_F(CountersAndBuffIconsTest, TheCountersStartFromTheWalletAndShowAStepOfOneAtOnce) {
    LoadCounters();
    EXPECT_EQ(CoinsShown(), "7");
    EXPECT_EQ(keys->keysAmountText->text(), "3");
    AddCoins(1);
    EXPECT_EQ(CoinsShown(), "8");
    wallet->Keys.Add(-1);
    EXPECT_EQ(keys->keysAmountText->text(), "2");
    wallet->Keys.Add(-10);  // shown as announced, more than the wallet held
    // The wait is longer than a count lasts (1/15 s, about 0.067 s), so the text is final: 2 - 10
    // = -8, not held at zero.
    StepSeconds(0.2f);
    EXPECT_EQ(keys->keysAmountText->text(), "-8");
}

TEST_F(CountersAndBuffIconsTest, ALargerChangeCountsOverAFifteenthOfASecondOfRealTimeEvenWhilePaused) {
    LoadCounters();
    // With game time stopped, only a count on real time can move the text.
    engine::Time::SetTimeScale(0.0f);
    AddCoins(25);
    // Entry 0 is read before a frame has run, so shown[5] is the text after five frames, somewhere
    // between 7 and 7 + 25 = 32.
    std::vector<int> shown{std::stoi(CoinsShown())};
    for (int frame = 0; frame < 10; ++frame) {
        StepFrames(1);
        shown.push_back(std::stoi(CoinsShown()));
    }
    EXPECT_EQ(shown.front(), 7) << "the count starts from the number on display";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown[5], 7);
    EXPECT_LT(shown[5], 32);
    EXPECT_EQ(shown.back(), 32);
    EXPECT_EQ(coins->lastCounted(), 32);
}

TEST_F(CountersAndBuffIconsTest, ASecondChangeDuringACountRunsOnFromTheNumberOnDisplay) {
    LoadCounters();
    AddCoins(25);
    StepFrames(4);
    const int midway = std::stoi(CoinsShown());
    AddCoins(10);
    // No frame runs between the two reads, so a jump to a total or back to 32 would show here.
    EXPECT_EQ(std::stoi(CoinsShown()), midway) << "the new count begins where the old one stood";
    StepSeconds(0.2f);
    // Both changes arrive in full: 7 + 25 + 10 = 42.
    EXPECT_EQ(CoinsShown(), "42");

    AddCoins(20);
    StepFrames(3);
    // 42 + 20 = 62 is still being counted when this step makes the total 61. The text shows 61 at
    // once, falls back to the running count, and ends on 61.
    AddCoins(-1);
    EXPECT_EQ(CoinsShown(), "61") << "a step of one jumps to the new total";
    StepFrames(2);
    EXPECT_LT(std::stoi(CoinsShown()), 61) << "the running count goes on toward its old target";
    StepSeconds(0.2f);
    EXPECT_EQ(CoinsShown(), "61");
}

TEST_F(CountersAndBuffIconsTest, TheStripMakesHiddenIconsInTheBuffLookThatShowTheirBadgesAndPicture) {
    LoadCounters();
    // Looked up by interface, the way a caller that does not know the concrete display finds it;
    // the cast below brings both pointers to the same type.
    gloam::IPlayerCharacterBuffDisplay* strip = engine::FindObjectOfType<gloam::IPlayerCharacterBuffDisplay>();
    ASSERT_EQ(strip, static_cast<gloam::IPlayerCharacterBuffDisplay*>(display));
    engine::GameObject* made = strip->AddBuffIcon();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->activeSelf()) << "hidden until its picture is set";
    EXPECT_EQ(made->transform().parent(), &display->transform());
    auto* icon = made->GetComponent<gloam::BuffIcon>();
    EXPECT_EQ(icon->levelBackground->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(icon->chargesBackground->color(), engine::Color(0, 0, 1, 1));

    // Writes go through the interface, while the checks read the concrete component on the same
    // object.
    gloam::IBuffIcon* written = made->GetComponent<gloam::IBuffIcon>();
    written->ShowLevel(3);
    written->ShowCharges(2);
    // Levels appear as Roman numerals, charges as plain digits.
    EXPECT_EQ(icon->levelText->text(), "III");
    EXPECT_EQ(icon->chargesText->text(), "2");
    // Zero charges hide that badge alone; the level badge stays.
    written->ShowCharges(0);
    EXPECT_FALSE(icon->chargesContainer->activeSelf());
    EXPECT_TRUE(icon->levelContainer->activeSelf());
    auto picture = std::make_shared<engine::Sprite>();
    // Setting the picture is what makes the icon visible.
    written->ShowPicture(picture);
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(icon->iconImage->sprite(), picture);
}

}  // namespace
