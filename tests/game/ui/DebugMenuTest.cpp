/*
 * Checks the number parsing of the debug menu and what its controls do to a running demo level.
 * The parsing cases need no level. The other tests begin with Open, which starts the level,
 * presses the menu key and returns the menu. They then fill a field or dropdown, call the menu's
 * method directly, and compare the player's state, the quality service or the active scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/rendering/QualitySettings.h"
#include "game/progression/UpgradeSystem.h"
#include "game/ui/DebugMenu.h"
#include "game/ui/LevelHUDController.h"
#include "tests/game/persistence/ContentLevelFixture.h"

namespace gloam::testing {
namespace {

using Whole = std::tuple<const char*, std::optional<int>>;
// Each parameter pairs a typed text with the number expected from it; nullopt means that the text
// is refused.
class WholeNumberTest : public ::testing::TestWithParam<Whole> {};

TEST_P(WholeNumberTest, TheFieldsTakeOnlyWholeNumbersInRange) {
    EXPECT_EQ(DebugMenu::ParseWholeNumber(std::get<0>(GetParam())), std::get<1>(GetParam()));
}

// The whole text has to be the number, so a leading space, a trailing letter, a fraction, a lone
// minus and an empty text are refused. 2147483647 is the largest 32-bit int, and one more is
// refused instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(Texts, WholeNumberTest,
                         ::testing::Values(Whole{"12", 12}, Whole{"-3", -3}, Whole{"2147483647", 2147483647},
                                           Whole{"2147483648", std::nullopt}, Whole{"12.5", std::nullopt},
                                           Whole{" 4", std::nullopt}, Whole{"4x", std::nullopt}, Whole{"", std::nullopt},
                                           Whole{"-", std::nullopt}));

// The first demo level (PC) with its shipped HUD; F1 opens the menu over the running level.
class DebugMenuTest : public ContentLevelFixture {
protected:
    // Press and release each get a frame of their own, so the game sees one full key stroke. The
    // check is an EXPECT because ASSERT works only in functions that return void.
    DebugMenu& Open() {
        StartAt(3);
        StepSeconds(1.0f);
        auto* keyboard = &engine::InputSystem::Current().AddDevice<engine::Keyboard>();
        keyboard->Press(LevelHUDController::kDebugMenuKey);
        StepFrames(1);
        keyboard->Release(LevelHUDController::kDebugMenuKey);
        StepFrames(1);
        auto* menu = engine::FindObjectOfType<DebugMenu>();
        EXPECT_NE(menu, nullptr) << "F1 opens the debug menu";
        return *menu;
    }
    engine::QualitySettings& Quality() { return app().GetService<engine::QualitySettings>(); }
};

TEST_F(DebugMenuTest, OpensOnF1WithoutPausingAndFillsItsControlsFromTheGame) {
    DebugMenu& menu = Open();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(menu.btnDodgeRollParams->gameObject().activeSelf()) << "no swipe tuning on PC";
    EXPECT_EQ(menu.timeForSwipeDetection->text(), "");
    EXPECT_EQ(menu.qualityLevelDropdown->options, engine::QualitySettings::Names());
    // The dropdown's index is the engine's quality level itself, so the options have to keep the
    // order of the engine's names.
    EXPECT_EQ(menu.qualityLevelDropdown->value(), Quality().GetQualityLevel());
    EXPECT_EQ(menu.upgradesDropdown->options.size(), UpgradeSystem::Instance()->availableUpgrades.items.size());
    EXPECT_FALSE(menu.meleeDropdown->options.empty());
    EXPECT_EQ(menu.meleeDropdown->value(), 0) << "the hero's active sword is selected";
}

TEST_F(DebugMenuTest, CurrenciesTakeWholeNumbersAndIgnoreAnythingElse) {
    DebugMenu& menu = Open();
    // Read first, so that the check measures the change and does not depend on what the level
    // starts with.
    int coins = State().Coins.amount;
    menu.coinField->SetText("12");
    menu.AddCoins();
    EXPECT_EQ(State().Coins.amount, coins + 12);
    // A fraction, a word and a number too large for an int: each leaves the coins where they were.
    for (const char* bad : {"12.5", "lots", "99999999999"}) {
        menu.coinField->SetText(bad);
        menu.AddCoins();
    }
    EXPECT_EQ(State().Coins.amount, coins + 12);
    menu.livesField->SetText("2");
    int lives = State().Lives.amount;
    menu.AddLives();
    EXPECT_EQ(State().Lives.amount, lives + 2);
    menu.keysField->SetText("1");
    menu.AddKeys();
    EXPECT_EQ(State().Keys.amount, 1);
}

TEST_F(DebugMenuTest, AnUpgradeIsTakenAndTheListFollowsTheSystem) {
    DebugMenu& menu = Open();
    ASSERT_FALSE(menu.upgradesDropdown->options.empty());
    // Selects the first entry without firing its callback, so the upgrade can come only from
    // AddUpgrade below.
    menu.upgradesDropdown->SetValueWithoutNotify(0);
    int owned = static_cast<int>(State().activeUpgrades.size());
    menu.AddUpgrade();
    EXPECT_EQ(static_cast<int>(State().activeUpgrades.size()), owned + 1);
    // Compared again after the purchase, to show that the list was refilled from the system.
    EXPECT_EQ(menu.upgradesDropdown->options.size(), UpgradeSystem::Instance()->availableUpgrades.items.size());
}

TEST_F(DebugMenuTest, TheRenderScaleAndQualityLevelApplyWithoutAPreset) {
    DebugMenu& menu = Open();
    menu.renderScale->SetValue(1.0f);
    // The label follows the slider as it moves, in brackets with two decimals.
    EXPECT_EQ(dynamic_cast<ITextBox*>(menu.renderScaleValue.type())->text(), "(1.00)");
    menu.renderScale->SetValue(0.5f);
    // The selection alone notifies nobody; ChangeQualitySettings is what applies both the level
    // and the scale.
    menu.qualityLevelDropdown->SetValueWithoutNotify(0);
    menu.ChangeQualitySettings();
    EXPECT_EQ(Quality().GetQualityLevel(), 0);
    EXPECT_FLOAT_EQ(Quality().renderScale(), 0.5f);
    // Passes when the key is absent or holds some other value than the level 0 just applied.
    EXPECT_FALSE(store().KeyExists("CURRENT_QUALITY_SETTING") &&
                 store().Load("CURRENT_QUALITY_SETTING", -1) == 0) << "nothing is stored";
}

TEST_F(DebugMenuTest, SkippingGoesOnToTheNextLevelAsAfterAWin) {
    DebugMenu& menu = Open();
    menu.SkipLevel();
    // The win is announced at once; the scene changes from 3 to 4 only within the next seconds.
    EXPECT_EQ(recorder->Count("LevelComplete"), 1);
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), 4);
}

}  // namespace
}  // namespace gloam::testing
