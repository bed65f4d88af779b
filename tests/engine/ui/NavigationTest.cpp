#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputActionAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/InputFixture.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Vector2;

constexpr const char* kUiMap = R"json({"name": "Test UI", "maps": [{"name": "UI", "actions": [
    {"name": "Navigate", "type": "PassThrough", "expectedControlType": "Vector2"},
    {"name": "Submit", "type": "Button"}, {"name": "Cancel", "type": "Button"}], "bindings": [
    {"name": "Arrows", "path": "2DVector", "action": "Navigate", "isComposite": true},
    {"name": "up", "path": "<Keyboard>/upArrow", "action": "Navigate", "isPartOfComposite": true},
    {"name": "down", "path": "<Keyboard>/downArrow", "action": "Navigate", "isPartOfComposite": true},
    {"name": "left", "path": "<Keyboard>/leftArrow", "action": "Navigate", "isPartOfComposite": true},
    {"name": "right", "path": "<Keyboard>/rightArrow", "action": "Navigate", "isPartOfComposite": true},
    {"path": "<Gamepad>/dpad", "action": "Navigate"},
    {"path": "<Keyboard>/enter", "action": "Submit"}, {"path": "<Gamepad>/buttonSouth", "action": "Submit"},
    {"path": "<Keyboard>/escape", "action": "Cancel"}]}]})json";

class NavigationTest : public gloam::testing::InputFixture {
protected:
    NavigationTest() : asset(engine::InputActionAsset::FromJson(kUiMap, "test UI map")) {
        asset->Enable();
        canvas = &Create("Canvas").AddComponent<engine::Canvas>();
        engine::EventSystem::Current().SetNavigationActions(asset, "UI");
        mouse.SetPosition({1900, 1000});
    }

    Button& MakeButton(const std::string& name, Vector2 center) {
        GameObject& object = GameObject::Create(name, canvas->transform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = center;
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<Button>();
        button.onClick.Add([this, name] { clicks += name + " "; });
        return button;
    }

    std::string Selected() {
        GameObject* selected = engine::EventSystem::Current().currentSelectedGameObject();
        return selected ? selected->name : "none";
    }

    void Tap(const char* key) {
        keyboard.Press(key);
        StepFrames(1);
        keyboard.Release(key);
        StepFrames(1);
    }

    std::shared_ptr<engine::InputActionAsset> asset;
    engine::Canvas* canvas = nullptr;
    std::string clicks;
};

TEST_F(NavigationTest, KeyboardMovesTheSelectionToTheNearestNeighbourAndSubmits) {
    Button& play = MakeButton("Play", {200, 500});
    MakeButton("Shop", {400, 500});
    MakeButton("Quit", {600, 520});
    MakeButton("Settings", {200, 300});
    play.Select();
    StepFrames(1);

    Tap("rightArrow");
    EXPECT_EQ(Selected(), "Shop");
    Tap("rightArrow");
    EXPECT_EQ(Selected(), "Quit");
    Tap("rightArrow");  // nothing further right: the selection stays
    EXPECT_EQ(Selected(), "Quit");
    Tap("enter");
    EXPECT_EQ(clicks, "Quit ");
    Tap("leftArrow");
    Tap("leftArrow");
    Tap("downArrow");
    EXPECT_EQ(Selected(), "Settings");
}

TEST_F(NavigationTest, GamepadFollowsExplicitNeighboursAndHeldMovesRepeat) {
    Button& a = MakeButton("A", {200, 500});
    Button& b = MakeButton("B", {400, 500});
    Button& c = MakeButton("C", {900, 900});
    a.navigation.mode = engine::Navigation::Mode::Explicit;
    a.navigation.selectOnRight = &c;
    c.navigation.mode = engine::Navigation::Mode::Explicit;
    c.navigation.selectOnRight = &b;
    b.navigation.mode = engine::Navigation::Mode::Explicit;
    a.Select();
    StepFrames(1);

    gamepad.SetDpad({1, 0});
    StepFrames(1);
    EXPECT_EQ(Selected(), "C");
    StepSeconds(0.3f);  // still within the repeat delay
    EXPECT_EQ(Selected(), "C");
    StepSeconds(0.3f);
    EXPECT_EQ(Selected(), "B");
    gamepad.SetDpad({0, 0});
    StepFrames(1);

    gamepad.Press("buttonSouth");
    StepFrames(1);
    EXPECT_EQ(clicks, "B ");
}

TEST_F(NavigationTest, NonInteractableButtonsNeitherTakeTheSelectionNorAnswer) {
    Button& a = MakeButton("A", {200, 500});
    Button& b = MakeButton("B", {400, 500});
    auto& group = b.gameObject().AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    a.Select();
    StepFrames(1);
    Tap("rightArrow");
    EXPECT_EQ(Selected(), "A");

    // A click on a button under a non-interactable group reaches it but does nothing.
    mouse.SetPosition({400, 500});
    StepFrames(1);
    mouse.Press("leftButton");
    StepFrames(1);
    mouse.Release("leftButton");
    StepFrames(1);
    EXPECT_EQ(clicks, "");
    // Pressing elsewhere than the selected object lets the selection go.
    EXPECT_EQ(Selected(), "none");

    group.interactable = true;
    a.Select();
    a.SetInteractable(false);
    EXPECT_EQ(Selected(), "none");
}



TEST_F(NavigationTest, ControlsChangeTheirValuesAndSetWithoutNotifyingWhenAsked) {
    std::string heard;
    GameObject& toggleObject = GameObject::Create("Sound", canvas->transform());
    toggleObject.AddComponent<engine::RectTransform>();
    auto& toggle = toggleObject.AddComponent<engine::Toggle>();
    toggle.onValueChanged.Add([&heard](bool on) { heard += on ? "on " : "off "; });
    toggle.Select();
    StepFrames(1);
    Tap("enter");
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, "off ");

    GameObject& sliderObject = GameObject::Create("Volume", canvas->transform());
    auto& sliderRect = sliderObject.AddComponent<engine::RectTransform>();
    sliderRect.anchorMin = sliderRect.anchorMax = {0, 0};
    sliderRect.sizeDelta = {200, 20};
    sliderRect.anchoredPosition = {1000, 100};
    sliderObject.AddComponent<engine::Image>();
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.onValueChanged.Add([&heard](float value) { heard += std::to_string(static_cast<int>(value)) + " "; });
    slider.SetValueWithoutNotify(20);
    EXPECT_EQ(slider.value(), 10);
    // A press three quarters along sets 8 (7.5 rounded); a move left steps down one.
    mouse.SetPosition({1050, 100});
    StepFrames(1);
    mouse.Press("leftButton");
    StepFrames(1);
    mouse.Release("leftButton");
    StepFrames(1);
    Tap("leftArrow");
    EXPECT_EQ(heard, "off 8 7 ");

    GameObject& dropdownObject = GameObject::Create("Quality", canvas->transform());
    dropdownObject.AddComponent<engine::RectTransform>();
    auto& caption = GameObject::Create("Caption", dropdownObject.transform()).AddComponent<engine::Text>();
    auto& dropdown = dropdownObject.AddComponent<engine::Dropdown>();
    dropdown.options = {"Low", "Medium", "High"};
    dropdown.captionText = &caption;
    dropdown.onValueChanged.Add([&heard](int value) { heard += "q" + std::to_string(value) + " "; });
    dropdown.SetValueWithoutNotify(2);
    EXPECT_EQ(caption.text(), "High");
    dropdown.SetValue(7);  // clamped: no change
    dropdown.SetValue(0);
    EXPECT_EQ(heard, "off 8 7 q0 ");
    EXPECT_EQ(caption.text(), "Low");
}

}  // namespace
