/*
 * Parses control paths and parameter lists from text and checks what they yield. The path tests
 * match each parsed path against the fixture's devices and compare the full paths of the controls
 * found, so both the set and its order count. The syntax and parameter tests need no devices: they
 * check parsed values directly, or that broken text throws std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputControlPath.h"
#include "engine/input/NamedParameters.h"
#include "tests/support/InputFixture.h"

namespace {

class ControlPathTest : public gloam::testing::InputFixture {
protected:
    // Asks one device at a time and appends the hits, so results are grouped in the order of
    // input.devices(). A path that fits nothing gives an empty list, while malformed text throws
    // out of Parse.
    std::vector<std::string> Match(const std::string& text) {
        engine::InputControlPath path = engine::InputControlPath::Parse(text);
        std::vector<std::string> result;
        for (const auto& device : input.devices()) {
            for (engine::InputControl* control : path.Match(*device)) result.push_back(control->path());
        }
        return result;
    }
};

TEST_F(ControlPathTest, PathsMatchByLayoutNameWildcardAndUsageWithoutRegardToCase) {
    struct Case {
        const char* path;
        std::vector<std::string> controls;
    };
    // The {Submit} row relies on the keyboard standing before the gamepad in the device list. An
    // empty path is valid and matches nothing, unlike the malformed paths in the next test.
    const Case cases[] = {
        {"<Gamepad>/leftStick/up", {"/Gamepad/leftStick/up"}},
        {"<gamepad>/LEFTSTICK/Up", {"/Gamepad/leftStick/up"}},
        {"<Gamepad>/dpad", {"/Gamepad/dpad"}},
        {"<Keyboard>/upArrow", {"/Keyboard/upArrow"}},
        {"*/{Submit}", {"/Keyboard/enter", "/Keyboard/numpadEnter", "/Gamepad/buttonSouth"}},
        {"*/{Cancel}", {"/Keyboard/escape", "/Gamepad/buttonEast"}},
        {"<Touchscreen>/touch*/Press",
         {"/Touchscreen/touch0/press", "/Touchscreen/touch1/press", "/Touchscreen/touch2/press",
          "/Touchscreen/touch3/press", "/Touchscreen/touch4/press", "/Touchscreen/touch5/press",
          "/Touchscreen/touch6/press", "/Touchscreen/touch7/press", "/Touchscreen/touch8/press",
          "/Touchscreen/touch9/press"}},
        {"<Pen>/tip", {}},
        {"<XRController>/devicePosition", {}},
        {"<Mouse>/nothingHere", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Match(c.path), c.controls) << c.path;
}

TEST(ControlPathSyntaxTest, MalformedPathsAreErrors) {
    // In turn: no angle brackets around the layout, no control after the device, an empty segment,
    // an unclosed usage, an empty layout name and a stray bracket inside a name.
    for (const char* text : {"Gamepad/leftStick", "<Gamepad>", "<Gamepad>//x", "*/{Submit", "<>/x", "<Gamepad>/a>b"}) {
        EXPECT_THROW(engine::InputControlPath::Parse(text), std::invalid_argument) << text;
    }
}

TEST(NamedParametersTest, ListsParseInOrderAndMalformedOnesAreErrors) {
    // Spaces around names, keys and values are dropped, and values stay text: "max = 1" becomes
    // the pair max and 1.
    auto list = engine::NamedParameters::ParseList(" JoystickBounceCorrection(maxThreshold=0.9), StickDeadzone(min=0.25 , max = 1),Hold");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "JoystickBounceCorrection");
    EXPECT_EQ(list[0].parameters, (std::vector<std::pair<std::string, std::string>>{{"maxThreshold", "0.9"}}));
    EXPECT_EQ(list[1].parameters, (std::vector<std::pair<std::string, std::string>>{{"min", "0.25"}, {"max", "1"}}));
    EXPECT_TRUE(list[2].parameters.empty());
    EXPECT_TRUE(engine::NamedParameters::ParseList("  ").empty());
    // Blank text is an empty list, but a lone comma is an error because it separates entries that
    // have no name.
    for (const char* text : {"Hold(", "Hold)", "Hold(duration)", "Hold(=1)", "Hold(duration=)", "(x=1)", "Hold(x=1)y", ","}) {
        EXPECT_THROW(engine::NamedParameters::ParseList(text), std::invalid_argument) << text;
    }
}

}  // namespace
