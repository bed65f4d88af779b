/*
 * Plays timed input scripts from text into the fixture's devices and checks when each step takes
 * effect. Parse reads the text, Attach ties the steps to the input system, and StepFrames then
 * advances time, with the expected frame counts resting on 60 updates per second. A script may
 * open with a screen size, which matters once it sets positions. Bad text or an unfit screen
 * raises std::invalid_argument, and the message names the source and line.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/input/InputScript.h"
#include "tests/support/InputFixture.h"

namespace {

class InputScriptTest : public gloam::testing::InputFixture {};

// A step at 0.25 s is due at frame 15, since 15 / 60 = 0.25, so after 14 frames the stick must
// still be at rest.
TEST_F(InputScriptTest, StepsApplyAtTheFirstUpdateAtOrAfterTheirTime) {
    // The parsed script is a temporary that is gone after this statement, while its steps play
    // many frames later. Comments may fill a line or follow a step, and leading spaces are
    // ignored.
    engine::InputScript::Parse(R"(# a tilt, a press and a release
        0.25 <Gamepad>/leftStick 0.5 -0.5   # a comment
        0.5  <Keyboard>/space    1
        1.0  <Keyboard>/space    0
    )", "script.txt").Attach(input);
    StepFrames(14);
    EXPECT_EQ(gamepad.leftStick(), engine::Vector2(0, 0));
    StepFrames(1);
    EXPECT_EQ(gamepad.leftStick(), engine::Vector2(0.5f, -0.5f));
    // Brings the total to 29 frames, one short of the press at 0.5 s. The next frame is the 30th,
    // and 30 more reach the release at 1.0 s.
    StepFrames(14);
    EXPECT_FALSE(keyboard.IsPressed("space"));
    StepFrames(1);
    EXPECT_TRUE(keyboard.WasPressedThisFrame("space"));
    StepFrames(30);
    EXPECT_TRUE(keyboard.WasReleasedThisFrame("space"));
}

// A touch as the recorder writes it: the slot's controls, the phase aging by itself in between.
TEST_F(InputScriptTest, TouchStepsPlayATouchWithItsIdAndPhases) {
    // Steps may share a time, and those that do take effect in the same update: the press,
    // position, id and phase at 0.5 s show up together as one new touch. The phase numbers used
    // here read back as Began for 1, Moved for 2 and Ended for 4.
    engine::InputScript::Parse(R"(
        0.5 <Touchscreen>/touch0/press    1
        0.5 <Touchscreen>/touch0/position 100 200
        0.5 <Touchscreen>/touch0/touchId  7
        0.5 <Touchscreen>/touch0/phase    1
        1.0 <Touchscreen>/touch0/position 150 200
        1.0 <Touchscreen>/touch0/phase    2
        1.5 <Touchscreen>/touch0/press    0
        1.5 <Touchscreen>/touch0/phase    4
    )", "touch.txt").Attach(input);
    StepFrames(30);
    ASSERT_EQ(touchscreen.touchCount(), 1);
    engine::Touch began = touchscreen.GetTouch(0);
    EXPECT_EQ(began.touchId, 7);
    EXPECT_EQ(began.phase, engine::TouchPhase::Began);
    EXPECT_EQ(began.position, engine::Vector2(100, 200));
    // No step is due at frame 31. The touch turns Stationary by the same aging that applies to
    // touches made through the touchscreen's own methods.
    StepFrames(1);
    EXPECT_EQ(touchscreen.GetTouch(0).phase, engine::TouchPhase::Stationary);
    // Frame 60, or 1.0 s, where the new position and the Moved phase land together.
    StepFrames(29);
    EXPECT_EQ(touchscreen.GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(touchscreen.GetTouch(0).position, engine::Vector2(150, 200));
    StepFrames(30);
    EXPECT_EQ(touchscreen.GetTouch(0).phase, engine::TouchPhase::Ended);
    // Frame 91 has no step either. The ended touch is cleared away by aging, so a script does not
    // have to remove it.
    StepFrames(1);
    EXPECT_EQ(touchscreen.touchCount(), 0);
}

TEST_F(InputScriptTest, MalformedStepsNameTheirLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"0.5 <Keyboard>/space", "s:1: needs a time, a control path and one or two numbers"},
        {"\nsoon <Keyboard>/space 1", "s:2: 'soon' is no time"},
        {"-1 <Keyboard>/space 1", "s:1: '-1' is no time"},
        {"1 Keyboard/space 1", "s:1: control path 'Keyboard/space' must start"},
        {"1 <Keyboard>/space on", "s:1: 'on' is no number"},
        {"1 <Keyboard>/spacebar 1", "s:1: '<Keyboard>/spacebar' names no control"},
        {"1 <Gamepad>/leftStick 1", "s:1: /Gamepad/leftStick cannot take 1 number(s)"},
        {"1 <Gamepad>/leftStick/up 1", "s:1: /Gamepad/leftStick/up cannot take"},
        {"1 <Touchscreen>/touch0/touchId 1.5", "s:1: /Touchscreen/touch0/touchId takes a whole number"},
        {"1 <Touchscreen>/touch0/phase 1e30", "s:1: /Touchscreen/touch0/phase takes a whole number"},
        {"1 <Touchscreen>/touch0/phase 6", "s:1: /Touchscreen/touch0/phase takes a touch phase from 1 to 5"},
        {"1 <Touchscreen>/touch0/phase 0", "s:1: /Touchscreen/touch0/phase takes a touch phase from 1 to 5"},
        {"1 <Touchscreen>/touch0/touchId -3", "s:1: /Touchscreen/touch0/touchId takes a whole number from 0"},
        {"1 <Keyboard>/space 2", "s:1: /Keyboard/space takes 0 to 1"},
        {"1 <Gamepad>/leftStick 40 0", "s:1: /Gamepad/leftStick takes -1 to 1 on each axis"},
        {"1 <Gamepad>/leftStick/x -1.5", "s:1: /Gamepad/leftStick/x takes -1 to 1"},
        {"1 <Mouse>/position 1e9 0", "s:1: /Mouse/position takes pixels from -1000000 to 1000000"},
        {"1 <Keyboard>/space 1\n0.5 <Keyboard>/space 0", "s:2: 0.5 s comes before the line above it"},
        {"screen 1920", "s:1: 'screen' takes a width and a height in whole pixels"},
        {"screen 0 1080", "s:1: 'screen' takes a width and a height in whole pixels"},
        {"screen 1280 720\n1 <Mouse>/position 10 10",
         "s:1: the positions were taken on a 1280x720 screen and this one is 1920x1080; play it headless or with --window 1280x720"},
    };
    for (const Case& c : cases) {
        std::string error = "no error";
        try {
            // Parse and Attach run in one expression, so a row passes whichever of the two finds
            // the mistake.
            engine::InputScript::Parse(c.text, "s").Attach(input);
        } catch (const std::invalid_argument& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.expected), std::string::npos) << "expected '" << c.expected << "' in: " << error;
    }
    // A file that cannot be opened raises the same exception type as bad text, so one handler
    // covers both.
    EXPECT_THROW(engine::InputScript::Load("/nonexistent/script.txt"), std::invalid_argument);
}

// Only positions depend on the screen: a script without any plays on a screen of another size too.
TEST_F(InputScriptTest, AScriptWithoutPositionsPlaysOnAScreenOfAnotherSize) {
    // The size differs from the fixture's 1920x1080 screen, but a key press means the same on any
    // screen, so attaching must not throw.
    engine::InputScript::Parse("screen 1280 720\n0.5 <Keyboard>/space 1\n", "s").Attach(input);
    StepFrames(31);
    EXPECT_TRUE(keyboard.IsPressed("space"));
    // The counterpart: with a matching screen size a script with positions is accepted. The check
    // is that nothing throws, since no frame runs afterwards to play the step.
    engine::InputScript::Parse("screen 1920 1080\n0.5 <Mouse>/position 10 20\n", "t").Attach(input);
}

}  // namespace
