/*
 * Runs the upgrade choice from offer to ownership against a real menu, HUD, player state and
 * upgrade system. Each test calls BeginUpgradeProcess, which fills the player's pending upgrades
 * and the menu's cards, then reads the cards or steps time until one is preselected. The menu is
 * built by hand inside the level-loading callback, because its parts hang under the canvas made
 * there. The gamepad test goes on to confirm a choice and start a second, smaller offer on the
 * same screen.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventManager.h"
#include "game/progression/PlayerState.h"
#include "game/progression/UpgradeSystem.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/SingleText.h"
#include "game/ui/UpgradesMenu.h"
#include "tests/game/progression/TestUpgrades.h"
#include "tests/game/ui/UIFixture.h"

namespace {

using namespace gloam;
using namespace gloam::testing;

// Initialised with the namespace's other globals, so the test upgrade classes are registered
// before a test here creates one.
const TestClasses registered(RegisterTestUpgrades);

// The choice screen with its anchors and a card template, over a level with the player state and the
// upgrade system of four test upgrades.
class UpgradesMenuTest : public UIFixture {
protected:
    // The order matters at the end: BuildMenu sets menu, and the HUD then takes a reference to the
    // menu's game object.
    void SetUp() override {
        LoadLevel(GameplayType::PC, [this] {
            Create("Events").AddComponent<EventManager>();
            state = &Create("PlayerState").AddComponent<PlayerState>();
            system = &Create("Upgrades").AddComponent<UpgradeSystem>();
            system->gameSettings = engine::DataAsset::Create<GeneralGameSettings>();
            // Three choices out of four upgrades, so an offer leaves one of them out.
            system->gameSettings->choicesPerUpgrade = 3;
            system->defaultUpgradeTable = engine::DataAsset::Create<UpgradesTable>();
            upgrades = {MakeUpgrade<UpgradeA>(3, "Alpha"), MakeUpgrade<UpgradeB>(1, "Beta"), MakeUpgrade<UpgradeC>(1, "Gamma"),
                        MakeUpgrade<UpgradeD>(1, "Delta")};
            for (const auto& upgrade : upgrades) system->defaultUpgradeTable->upgrades.Add({upgrade, {1, 1, 1}}, 1);
            BuildMenu();
            auto& hud = Create("HUD").AddComponent<LevelHUDController>();
            hud.upgradesScreen = SerializableInterface<IScreen>(engine::Ref<engine::GameObject>(&menu->gameObject()));
        });
    }

    // The menu pointer must be set before the bounds are made, because Bound parents them under
    // it. The whole tree is switched off at the end, so the menu appears only when an offer shows
    // it.
    void BuildMenu() {
        engine::RectTransform& root = Element("UpgradesMenu", canvas->transform(), {0, 0, 1920, 1080});
        menu = &root.gameObject().AddComponent<UpgradesMenu>();
        // The three bounds describe the arc: x from -600 to 600, roll from 12 to -12, and a scale
        // of 1.2 in the middle against 1 at the ends.
        menu->cardLeftBound = &Bound("Left", {-600, 0}, 12, 1);
        menu->cardMidBound = &Bound("Mid", {0, 0}, 0, 1.2f);
        menu->cardRightBound = &Bound("Right", {600, 0}, -12, 1);
        menu->upgradeOptionsContainer = &Element("Cards", root.transform(), {0, 0, 1920, 800});
        engine::RectTransform& select = Element("Select", root.transform(), {860, 40, 200, 80});
        select.gameObject().AddComponent<engine::Image>();
        menu->btnSelect = &select.gameObject().AddComponent<engine::Button>();
        // The template is a child of the menu root and not of the card container, so it is kept
        // apart from the cards on offer.
        menu->upgradeCardTemplate = &CardTemplate(root);
        root.gameObject().SetActive(false);
    }

    // A marker with no graphic; only its position, roll about z and scale count. The position is
    // set after Element because it can be negative and carries no size.
    engine::RectTransform& Bound(const char* name, engine::Vector2 at, float roll, float scale) {
        engine::RectTransform& bound = Element(name, menu->transform(), {0, 0, 10, 10});
        bound.anchoredPosition = at;
        bound.transform().SetLocalRotation(engine::Quaternion::Euler({0, 0, roll}));
        bound.transform().SetLocalScale(engine::Vector3::one() * scale);
        return bound;
    }

    // Wires by hand the references a card needs, then switches the template off.
    UpgradeCard& CardTemplate(engine::RectTransform& root) {
        engine::RectTransform& card = Element("Card", root.transform(), {0, 0, 300, 450});
        card.gameObject().AddComponent<engine::Image>();
        auto& upgradeCard = card.gameObject().AddComponent<UpgradeCard>();
        upgradeCard.button = &card.gameObject().AddComponent<engine::Button>();
        upgradeCard.canvasGroup = &card.gameObject().AddComponent<engine::CanvasGroup>();
        upgradeCard.css = Style(0.2f);
        engine::RectTransform& outline = Element("Outline", card.transform(), {0, 0, 300, 450});
        // The outline has a canvas group of its own, so it can fade in on selection separately
        // from the card's alpha.
        upgradeCard.selectionOutline = &outline.gameObject().AddComponent<engine::CanvasGroup>();
        engine::RectTransform& title = Element("Title", card.transform(), {0, 400, 300, 50});
        title.gameObject().AddComponent<engine::Text>();
        title.gameObject().AddComponent<SingleText>();
        // The header is bound through the game object that carries the text components; Title
        // reads it back through the ITextBox interface.
        upgradeCard.header = SerializableInterface<ITextBox>(engine::Ref<engine::GameObject>(&title.gameObject()));
        card.gameObject().SetActive(false);
        return upgradeCard;
    }

    // at() throws for a missing card, so a short list fails the test and is not read past its end.
    std::string Title(std::size_t card) { return menu->upgradeOptions.at(card)->header.type()->text(); }

    // These three are set while SetUp loads the level and are not owned here; the upgrades below
    // are shared with the table.
    PlayerState* state = nullptr;
    UpgradeSystem* system = nullptr;
    UpgradesMenu* menu = nullptr;
    std::vector<std::shared_ptr<TestUpgrade>> upgrades;
};

TEST_F(UpgradesMenuTest, CardsSpreadOverTheArcAndTheMiddleOneIsChosenAfterHalfASecond) {
    // No frame is stepped before the checks that follow, so the offer and its cards have to be
    // complete when this call returns.
    system->BeginUpgradeProcess();
    ASSERT_EQ(state->pendingUpgrades.size(), 3u);
    ASSERT_EQ(menu->upgradeOptions.size(), 3u);
    // Three cards land exactly on the left, middle and right bounds.
    const float xs[] = {-600, 0, 600};
    for (std::size_t k = 0; k < 3; ++k) {
        UpgradeCard& card = *menu->upgradeOptions[k];
        EXPECT_FLOAT_EQ(card.GetComponent<engine::RectTransform>()->anchoredPosition.x, xs[k]) << k;
        EXPECT_EQ(card.upgrade, state->pendingUpgrades[k]);
        EXPECT_EQ(Title(k), state->pendingUpgrades[k]->GetFormattedTitle());
        EXPECT_FLOAT_EQ(card.canvasGroup->alpha(), UpgradeCard::kRestAlpha);
    }
    EXPECT_EQ(menu->selected.Get(), nullptr);
    // 0.8 s leaves room for the half second before the choice and the cards' 0.2 s style, with 0.1
    // s to spare.
    StepSeconds(0.8f);
    UpgradeCard& middle = *menu->upgradeOptions[1];
    EXPECT_EQ(menu->selected.Get(), &middle);
    EXPECT_NEAR(middle.transform().localScale().x, 1.2f, 1e-3f) << "grown to the middle bound";
    EXPECT_FLOAT_EQ(middle.selectionOutline->alpha(), 1.0f);
    EXPECT_EQ(engine::EventSystem::Current().currentSelectedGameObject(), &middle.gameObject());
}

// Left and right form a ring over the cards, and down leads to Select. Up from a card leads
// nowhere, while up from Select goes to the first card.
TEST_F(UpgradesMenuTest, NavigationWrapsAndReachesSelect) {
    system->BeginUpgradeProcess();
    auto& cards = menu->upgradeOptions;
    EXPECT_EQ(cards[0]->button->navigation.selectOnLeft.Get(), cards[2]->button.Get());
    EXPECT_EQ(cards[2]->button->navigation.selectOnRight.Get(), cards[0]->button.Get());
    EXPECT_EQ(cards[1]->button->navigation.selectOnDown.Get(), menu->btnSelect.Get());
    EXPECT_EQ(cards[1]->button->navigation.selectOnUp.Get(), nullptr);
    EXPECT_EQ(menu->btnSelect->navigation.selectOnUp.Get(), cards[0]->button.Get());
}

TEST_F(UpgradesMenuTest, AGamepadPicksACardTheUpgradeIsOwnedAndTheNextOfferReusesTheCards) {
    system->BeginUpgradeProcess();
    // Waits until the middle card is preselected, so that a single step to the right reaches the
    // third.
    StepSeconds(0.8f);
    // Right to the third card, submit it, down to Select, submit.
    gamepad.SetDpad({1, 0});
    // Press and release get separate frames, so the menu sees both edges and a direction is not
    // still held at the next input.
    StepFrames(2);
    gamepad.SetDpad({});
    StepFrames(2);
    gamepad.Press("buttonSouth");
    StepFrames(2);
    gamepad.Release("buttonSouth");
    StepFrames(2);
    UpgradeCard& third = *menu->upgradeOptions[2];
    ASSERT_EQ(menu->selected.Get(), &third);
    // Taken before the choice is confirmed, so the comparison below does not depend on what the
    // card holds afterwards.
    const std::shared_ptr<UpgradeData> picked = third.upgrade;
    gamepad.SetDpad({0, -1});
    StepFrames(2);
    gamepad.SetDpad({});
    StepFrames(2);
    EXPECT_EQ(engine::EventSystem::Current().currentSelectedGameObject(), &menu->btnSelect->gameObject());
    gamepad.Press("buttonSouth");
    StepFrames(2);
    gamepad.Release("buttonSouth");

    // No frame is stepped after the last release, so the upgrade was granted while the button was
    // down.
    ASSERT_EQ(state->activeUpgrades.size(), 1u);
    // Compared by IsSameUpgrade and not by pointer, so the owned upgrade may be a different object
    // from the offered one.
    EXPECT_TRUE(state->activeUpgrades[0]->IsSameUpgrade(*picked));
    EXPECT_FALSE(menu->btnSelect->interactable()) << "timed out for half a second of real time";
    // Outlasts the half-second lockout by 0.1 s, and gives the menu time to finish hiding.
    StepSeconds(0.6f);
    EXPECT_TRUE(menu->btnSelect->interactable());
    EXPECT_EQ(flow->activeScreen(), nullptr);
    EXPECT_FALSE(menu->gameObject().activeSelf());

    // Fewer upgrades left: the same screen shows fewer cards, the surplus gone.
    system->gameSettings->choicesPerUpgrade = 2;
    // Gives the pending list the same length as the new number of choices.
    state->pendingUpgrades.resize(2);
    system->BeginUpgradeProcess();
    StepFrames(1);
    EXPECT_EQ(menu->upgradeOptions.size(), 2u);
    StepSeconds(0.8f);
    // The preselected index matches count / 2 in whole numbers: 3 / 2 and 2 / 2 both give 1, so of
    // two cards it is the second.
    EXPECT_EQ(menu->selected.Get(), menu->upgradeOptions[1].Get()) << "index 1 of two";
}

}  // namespace
