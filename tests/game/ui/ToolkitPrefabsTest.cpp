/*
 * Places copies of the shipped dropdown and input field on a bare canvas and operates them with
 * simulated mouse and keyboard. Place puts a control at a known point, and the tests click at that
 * same point or at an offset worked out from it. Frames are stepped before meshes, placeholders or
 * typed text are read, so the controls have updated by then.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDump.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/SimulatedDevices.h"

namespace {

using engine::Vector2;

// The toolkit's shipped control templates from content/, placed on a canvas and used with the mouse and keys.
class ToolkitPrefabsTest : public gloam::testing::SceneFixture, protected gloam::testing::SimulatedDevices {
protected:
    // The bases are built before the members, so the app exists by the time the devices and then
    // the canvas need it.
    ToolkitPrefabsTest()
        : SceneFixture(1234, GLOAM_SOURCE_DIR "/content"),
          SimulatedDevices(app()),
          canvas(Create("Canvas").AddComponent<engine::Canvas>()) {}

    // A copy of the prefab centred at `center` on the canvas.
    template <class T>
    T& Place(const char* prefab, Vector2 center) {
        engine::GameObject& original = app().GetService<engine::AssetDatabase>().LoadPrefab(prefab);
        engine::GameObject& copy = engine::Instantiate(original, canvas.transform());
        auto* rect = copy.GetComponent<engine::RectTransform>();
        // With both anchors at the canvas origin, anchoredPosition is measured from that corner
        // and matches the coordinates passed to ClickAt.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = center;
        return *copy.GetComponent<T>();
    }

    engine::Canvas& canvas;
};

TEST_F(ToolkitPrefabsTest, TheDropdownOpensItsSlicedListAndPicks) {
    auto& dropdown = Place<engine::Dropdown>("prefabs/ui/Dropdown", {400, 600});
    auto* frame = dropdown.GetComponent<engine::Image>();
    ASSERT_NE(frame->sprite(), nullptr);
    EXPECT_TRUE(frame->sprite()->hasBorder());
    StepFrames(1);
    // A bordered sprite is drawn as a three by three grid with four vertices per cell, 36 in all.
    EXPECT_EQ(frame->mesh().vertices().size(), 9u * 4u) << "a sliced panel";
    EXPECT_EQ(dropdown.captionText->text(), "Option A");

    ClickAt({400, 600});
    ASSERT_TRUE(dropdown.IsExpanded());
    std::string dump = engine::UIDump::Write(app().GetService<engine::CanvasRegistry>());
    EXPECT_NE(dump.find("Dropdown List rect"), std::string::npos) << dump;
    EXPECT_NE(dump.find("order 30000"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Label rect"), std::string::npos) << dump;
    // The list hangs 4 units below the 56-high dropdown; its items are 56 high from 4 units inside it.
    ClickAt({400, 600 - 28 - 4 - 4 - 56 - 28});
    // The click was at y = 480: the list starts at 568, the first item spans 564 to 508, and the
    // second runs from 508 to 452 with its centre at 480. That is index 1, Option B.
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(dropdown.captionText->text(), "Option B");
}

TEST_F(ToolkitPrefabsTest, TheInputFieldTakesTypingAndShowsItsPlaceholderWhenEmpty) {
    auto& field = Place<engine::InputField>("prefabs/ui/InputField", {400, 300});
    StepFrames(1);
    ASSERT_NE(field.placeholder.Get(), nullptr);
    EXPECT_TRUE(field.placeholder->gameObject().activeSelf());
    // The click gives the field focus, which it needs before typed keys reach it.
    ClickAt({400, 300});
    keyboard.TypeText("Rat king");
    StepFrames(1);
    EXPECT_EQ(field.textComponent->text(), "Rat king");
    EXPECT_FALSE(field.placeholder->gameObject().activeSelf());
    EXPECT_TRUE(field.caret->enabled());
}

}  // namespace
