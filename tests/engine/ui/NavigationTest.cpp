/*
 * Checks selection and the standard controls as a user works them by keyboard, gamepad and mouse.
 * The fixture loads a small action map, enables it and hands it to the event system, so key and
 * pad presses turn into navigate, submit and cancel. Helpers build elements on one canvas and tap
 * keys over whole frames. Results are read from the selected object's name and from strings that
 * the callbacks append to, so a missing, extra or misplaced notification shows up as a different
 * string.
 */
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
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/InputFixture.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::Vector2;

// The fixture selects this map by its name "UI", and the tests press these controls by name, so a
// renamed binding leaves the taps without effect. The four arrows form one composite that yields a
// direction, while the pad's directions come from a single binding.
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
    // The asset is shared with the event system and has to be enabled for its actions to react to
    // input.
    NavigationTest() : asset(engine::InputActionAsset::FromJson(kUiMap, "test UI map")) {
        asset->Enable();
        canvas = &Create("Canvas").AddComponent<engine::Canvas>();
        engine::EventSystem::Current().SetNavigationActions(asset, "UI");
        // Parks the mouse in a corner away from the elements the tests create, so that hovering
        // does not interfere.
        mouse.SetPosition({1900, 1000});
    }

    Button& MakeButton(const std::string& name, Vector2 center) {
        GameObject& object = GameObject::Create(name, canvas->transform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        // Anchored to the canvas's lower-left corner, so that center is measured from there and
        // equals screen pixels at a canvas scale of 1.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = center;
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<Button>();
        // The name is captured by value because the callback outlives this call. The space after
        // it keeps several clicks apart in the string.
        button.onClick.Add([this, name] { clicks += name + " "; });
        return button;
    }

    std::string Selected() {
        GameObject* selected = engine::EventSystem::Current().currentSelectedGameObject();
        return selected ? selected->name : "none";
    }

    // An element of `size` centred at `center` (canvas units from the lower-left corner) under `parent`.
    static GameObject& MakeElement(const std::string& name, engine::Transform& parent, Vector2 center, Vector2 size) {
        GameObject& object = GameObject::Create(name, parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = center;
        rect.sizeDelta = size;
        return object;
    }

    // The return to the centre makes each tap a fresh move. A direction left held would repeat
    // after a delay instead.
    void TapDpad(Vector2 direction) {
        gamepad.SetDpad(direction);
        StepFrames(1);
        gamepad.SetDpad({0, 0});
        StepFrames(1);
    }

    // A dropdown 160x30 at (400, 500) whose list template hangs below it, one 30-high item toggle with a label.
    engine::Dropdown& MakeDropdown() {
        GameObject& object = MakeElement("Quality", canvas->transform(), {400, 500}, {160, 30});
        object.AddComponent<engine::Image>();
        auto& dropdown = object.AddComponent<engine::Dropdown>();
        dropdown.options = {"Low", "Medium", "High"};
        dropdown.captionText = &GameObject::Create("Caption", object.transform()).AddComponent<engine::Text>();
        GameObject& list = GameObject::Create("Template", object.transform());
        auto& listRect = list.AddComponent<engine::RectTransform>();
        // The list's top edge is pinned to the bottom edge of the dropdown, which is y = 485 for a
        // centre of 500 and a height of 30.
        listRect.anchorMin = listRect.anchorMax = {0.5f, 0};
        listRect.pivot = {0.5f, 1};
        listRect.anchoredPosition = {0, 0};
        listRect.sizeDelta = {160, 30};
        GameObject& item = GameObject::Create("Item", list.transform());
        auto& itemRect = item.AddComponent<engine::RectTransform>();
        // Items are placed from the top of the list, so the first one spans the 30 units directly
        // below the dropdown.
        itemRect.anchorMin = itemRect.anchorMax = itemRect.pivot = {0.5f, 1};
        itemRect.sizeDelta = {160, 30};
        item.AddComponent<engine::Image>();
        item.AddComponent<engine::Toggle>();
        GameObject::Create("Label", item.transform()).AddComponent<engine::Text>();
        // An active template would put one more toggle under the closed dropdown, where it could
        // be selected and clicked.
        list.SetActive(false);
        dropdown.listTemplate = &listRect;
        return dropdown;
    }

    // Takes two frames, so that press and release are both noticed and the same key can be tapped
    // again at once.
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
    // Quit is 20 units higher than Shop, yet still the neighbour to the right: a button need not
    // be exactly in line.
    Tap("rightArrow");
    EXPECT_EQ(Selected(), "Quit");
    Tap("rightArrow");  // nothing further right: the selection stays
    EXPECT_EQ(Selected(), "Quit");
    Tap("enter");
    EXPECT_EQ(clicks, "Quit ");
    // Two moves left lead back through Shop to Play, and Settings lies straight below that.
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
    // C is far off to the upper right while B is the nearest button in line, so reaching C proves
    // that the explicit link overrides the search by position.
    a.navigation.selectOnRight = &c;
    c.navigation.mode = engine::Navigation::Mode::Explicit;
    c.navigation.selectOnRight = &b;
    // B is explicit without neighbours, so the selection stays there however many repeats the held
    // pad still gives.
    b.navigation.mode = engine::Navigation::Mode::Explicit;
    a.Select();
    StepFrames(1);

    gamepad.SetDpad({1, 0});
    StepFrames(1);
    EXPECT_EQ(Selected(), "C");
    // The move on the first frame is immediate; the next has to wait. The two checks put the first
    // repeat between 0.3 and 0.6 s of holding.
    StepSeconds(0.3f);  // still within the repeat delay
    EXPECT_EQ(Selected(), "C");
    StepSeconds(0.3f);
    EXPECT_EQ(Selected(), "B");
    gamepad.SetDpad({0, 0});
    StepFrames(1);

    gamepad.Press("buttonSouth");
    StepFrames(1);
    // Submit acts on the press: the button has not been released yet.
    EXPECT_EQ(clicks, "B ");
}

TEST_F(NavigationTest, NonInteractableButtonsNeitherTakeTheSelectionNorAnswer) {
    Button& a = MakeButton("A", {200, 500});
    Button& b = MakeButton("B", {400, 500});
    auto& group = b.gameObject().AddComponent<engine::CanvasGroup>();
    // Being interactable is also decided by the groups around a button, so B is barred without any
    // change to the button itself.
    group.interactable = false;
    a.Select();
    StepFrames(1);
    Tap("rightArrow");
    // B is the one candidate to the right and is passed over, so the move has no target and A
    // keeps the selection.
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
    // Read without stepping a frame: a button that becomes non-interactable gives up the selection
    // at once.
    EXPECT_EQ(Selected(), "none");
}



TEST_F(NavigationTest, ControlsChangeTheirValuesAndSetWithoutNotifyingWhenAsked) {
    // One string collects the notifications of all three controls, so it also proves their order
    // and that the silent setters add nothing.
    std::string heard;
    GameObject& toggleObject = GameObject::Create("Sound", canvas->transform());
    toggleObject.AddComponent<engine::RectTransform>();
    auto& toggle = toggleObject.AddComponent<engine::Toggle>();
    toggle.onValueChanged.Add([&heard](bool on) { heard += on ? "on " : "off "; });
    toggle.Select();
    StepFrames(1);
    // The toggle starts switched on, so the first submit turns it off.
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
    // A silent set is still clamped to the range: 20 becomes the maximum of 10.
    slider.SetValueWithoutNotify(20);
    EXPECT_EQ(slider.value(), 10);
    // A press three quarters along sets 8 (7.5 rounded); a move left steps down one.
    mouse.SetPosition({1050, 100});
    StepFrames(1);
    mouse.Press("leftButton");
    StepFrames(1);
    mouse.Release("leftButton");
    StepFrames(1);
    // The press has also selected the slider, so the arrow goes to it and changes the value
    // instead of the selection.
    Tap("leftArrow");
    EXPECT_EQ(heard, "off 8 7 ");

    GameObject& dropdownObject = GameObject::Create("Quality", canvas->transform());
    dropdownObject.AddComponent<engine::RectTransform>();
    auto& caption = GameObject::Create("Caption", dropdownObject.transform()).AddComponent<engine::Text>();
    auto& dropdown = dropdownObject.AddComponent<engine::Dropdown>();
    dropdown.options = {"Low", "Medium", "High"};
    dropdown.captionText = &caption;
    dropdown.onValueChanged.Add([&heard](int value) { heard += "q" + std::to_string(value) + " "; });
    // The caption has to follow a silent set as well; it is just the callback that stays out.
    dropdown.SetValueWithoutNotify(2);
    EXPECT_EQ(caption.text(), "High");
    // Clamping gives 2, the last option, which is already the value, so no notification is due.
    dropdown.SetValue(7);  // clamped: no change
    dropdown.SetValue(0);
    EXPECT_EQ(heard, "off 8 7 q0 ");
    EXPECT_EQ(caption.text(), "Low");
}

TEST_F(NavigationTest, DropdownListOpensAndPicksByPointerKeyboardAndGamepad) {
    engine::Dropdown& dropdown = MakeDropdown();
    std::string heard;
    dropdown.onValueChanged.Add([&heard](int value) { heard += "q" + std::to_string(value) + " "; });
    // Starts at Medium, so the checks below cannot be met by an item that is simply the first.
    dropdown.SetValueWithoutNotify(1);
    StepFrames(1);

    // A click opens the list over everything: one item per option, the chosen one on and selected.
    ClickAt({400, 500});
    ASSERT_TRUE(dropdown.IsExpanded());
    std::vector<engine::Toggle*> items = dropdown.items();
    // The items are indexed next, so a wrong count has to stop the test here.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0]->isOn());
    EXPECT_TRUE(items[1]->isOn());
    // An item's name holds its index and its option's text, which lets Selected tell the entries
    // apart.
    EXPECT_EQ(Selected(), "Item 1: Medium");
    EXPECT_EQ(items[2]->GetComponentInChildren<engine::Text>()->text(), "High");
    // Items stand one below the other under the dropdown; the third is 60 units below the first.
    ClickAt({400, 485 - 75});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(dropdown.captionText->text(), "High");

    // Keyboard: submit opens, a move goes up the list, submit picks and gives the selection back.
    dropdown.Select();
    Tap("enter");
    // The list opens on the current value, which the click above set to 2.
    EXPECT_EQ(Selected(), "Item 2: High");
    Tap("upArrow");
    Tap("enter");
    EXPECT_EQ(dropdown.value(), 1);
    // The item that was selected goes away with the list, so the selection returns to the dropdown
    // and the next submit can open it again.
    EXPECT_EQ(Selected(), "Quality");

    // Gamepad the same way.
    gamepad.Press("buttonSouth");
    StepFrames(1);
    gamepad.Release("buttonSouth");
    StepFrames(1);
    // From item 1 the first move reaches item 2, and the other two must neither wrap round nor
    // leave the list.
    TapDpad({0, -1});
    TapDpad({0, -1});
    TapDpad({0, -1});  // nothing below the last item
    gamepad.Press("buttonSouth");
    StepFrames(1);
    gamepad.Release("buttonSouth");
    StepFrames(1);
    EXPECT_EQ(dropdown.value(), 2);

    // Cancel, and a click beside the list, close it unchanged.
    Tap("enter");
    ASSERT_TRUE(dropdown.IsExpanded());
    Tap("escape");
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(Selected(), "Quality");
    ClickAt({400, 500});
    ClickAt({1500, 900});
    EXPECT_FALSE(dropdown.IsExpanded());
    // One entry for each of the three picks. Opening, cancelling and clicking beside the list add
    // none.
    EXPECT_EQ(heard, "q2 q1 q2 ");

    // Set without notifying while the list is closed; a dropdown switched off closes its list.
    dropdown.SetValueWithoutNotify(0);
    EXPECT_EQ(dropdown.captionText->text(), "Low");
    ClickAt({400, 500});
    // The list is open at this point; switching off its owner has to close it without picking
    // anything.
    dropdown.gameObject().SetActive(false);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(heard, "q2 q1 q2 ");
}

TEST_F(NavigationTest, InputFieldTakesTypingAtTheCaretAndEndsOnSubmitOrCancel) {
    GameObject& object = MakeElement("Name", canvas->transform(), {400, 300}, {300, 40});
    object.AddComponent<engine::Image>();
    GameObject& textObject = GameObject::Create("Text", object.transform());
    textObject.AddComponent<engine::RectTransform>().sizeDelta = {300, 40};
    auto& shown = textObject.AddComponent<engine::Text>();
    GameObject& caretObject = GameObject::Create("Caret", shown.transform());
    auto& caretRect = caretObject.AddComponent<engine::RectTransform>();
    // The caret is anchored to the text's left edge and stretched over its height, so its x
    // position is the distance from the start of the text.
    caretRect.anchorMin = {0, 0};
    caretRect.anchorMax = {0, 1};
    auto& caret = caretObject.AddComponent<engine::Image>();
    auto& field = object.AddComponent<engine::InputField>();
    field.textComponent = &shown;
    field.caret = &caret;
    field.characterLimit = 8;
    // Without blinking, the checks on the caret do not depend on where in a blink a frame happens
    // to fall.
    field.caretBlinkRate = 0;
    std::string heard;
    // One mark per change, with the text left out: the final comparison then counts the changes
    // and places them among the end and submit calls.
    field.onValueChanged.Add([&heard](const std::string&) { heard += "~"; });
    field.onEndEdit.Add([&heard](const std::string& text) { heard += " end " + text; });
    field.onSubmit.Add([&heard](const std::string& text) { heard += " submit " + text; });
    StepFrames(1);
    EXPECT_FALSE(caret.enabled());

    // Clicking it starts an edit; typed text goes in at the caret, control characters do not.
    ClickAt({400, 300});
    ASSERT_TRUE(field.isFocused());
    // The two escaped bytes are one character in UTF-8, so the text has 6 bytes but 5 characters,
    // and the caret position counts characters. A hex escape takes in all hex digits that follow
    // it, so a letter from a to f must not come directly after one.
    keyboard.TypeText("h\xC3\xA9llo");
    StepFrames(1);
    EXPECT_EQ(field.text(), "h\xC3\xA9llo");
    EXPECT_EQ(field.caretPosition(), 5);
    EXPECT_TRUE(caret.enabled());
    float endX = caretRect.anchoredPosition.x;
    Tap("leftArrow");
    Tap("leftArrow");
    EXPECT_EQ(field.caretPosition(), 3);
    // Just the direction is compared, since the distance depends on the width of the characters.
    EXPECT_LT(caretRect.anchoredPosition.x, endX);
    EXPECT_EQ(Selected(), "Name") << "left and right stay in the field";
    // The caret is after the third character. The line break is dropped, X and Y go in there, and
    // backspace then removes the Y. Home goes to the start, where delete removes the h.
    keyboard.TypeText("\nXY");
    StepFrames(1);
    Tap("backspace");
    Tap("home");
    Tap("delete");
    EXPECT_EQ(field.text(), "\xC3\xA9lXlo");
    EXPECT_FLOAT_EQ(caretRect.anchoredPosition.x, 0);
    // The limit counts characters: three of five digits fit.
    keyboard.TypeText("12345");
    StepFrames(1);
    EXPECT_EQ(field.text(), "123\xC3\xA9lXlo");
    EXPECT_EQ(shown.text(), field.text());

    Tap("enter");
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(caret.enabled());
    keyboard.TypeText("z");
    StepFrames(1);
    EXPECT_EQ(field.text(), "123\xC3\xA9lXlo") << "no typing without an edit";

    // A cancel puts back the text the edit started with.
    Tap("enter");
    Tap("backspace");
    Tap("escape");
    EXPECT_EQ(field.text(), "123\xC3\xA9lXlo");
    // Five changes come first: two typings, a backspace, a delete and the digits. Moving the caret
    // adds none, and typing in one frame counts once. The submit then reports the end before the
    // submit. In the second edit the backspace and the restored text make two changes, and a
    // cancel ends the edit without a submit.
    EXPECT_EQ(heard, "~~~~~ end 123\xC3\xA9lXlo submit 123\xC3\xA9lXlo~~ end 123\xC3\xA9lXlo");
}

}  // namespace
