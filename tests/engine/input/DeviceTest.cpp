/*
 * Drives the fixture's virtual devices and checks what the input system reports afterwards. A
 * setter such as Press or SetLeftStick queues a change, and StepFrames runs the update that
 * applies it, so the tests set first, step next and read last. The same queued events also feed
 * the event listeners, the last used device and the one-time button reactions. Invalid names,
 * values and touch ids throw at the call itself, without waiting for an update.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyQuery.h"
#include "tests/support/InputFixture.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;

class DeviceTest : public gloam::testing::InputFixture {};

// Two rules are checked: reads keep their old value until an update has run, and the
// pressed-this-frame flag lasts for one update while the held state stays on.
TEST_F(DeviceTest, StateShowsFromTheNextUpdateAndPressesCountForOneFrame) {
    keyboard.Press("space");
    EXPECT_FALSE(keyboard.IsPressed("space"));
    StepFrames(1);
    EXPECT_TRUE(keyboard.IsPressed("space"));
    EXPECT_TRUE(keyboard.WasPressedThisFrame("space"));
    StepFrames(1);
    EXPECT_TRUE(keyboard.IsPressed("space"));
    EXPECT_FALSE(keyboard.WasPressedThisFrame("space"));

    // Down and up between two frames: the frame sees both edges, and the key is up.
    keyboard.Release("space");
    // The key was held when this sequence began, so the queue holds release, press, release.
    // Comparing just the states before and after the update would miss the press in the middle.
    keyboard.Press("space");
    keyboard.Release("space");
    StepFrames(1);
    EXPECT_FALSE(keyboard.IsPressed("space"));
    EXPECT_TRUE(keyboard.WasPressedThisFrame("space"));
    EXPECT_TRUE(keyboard.WasReleasedThisFrame("space"));
}

// The directional halves are derived from the stick's vector. For (0.6, -0.8), right reads 0.6,
// left reads 0 because a half does not go negative, and down reads 0.8 as a positive amount.
TEST_F(DeviceTest, SticksAndDpadReadTheirPartsAndOnlyRealControlsCanBeSet) {
    gamepad.SetLeftStick({0.6f, -0.8f});
    gamepad.SetDpad({1.0f, 1.0f});
    StepFrames(1);
    EXPECT_FLOAT_EQ(gamepad.GetControl("leftStick/right").ReadFloat(), 0.6f);
    EXPECT_FLOAT_EQ(gamepad.GetControl("leftStick/left").ReadFloat(), 0.0f);
    EXPECT_FLOAT_EQ(gamepad.GetControl("leftStick/down").ReadFloat(), 0.8f);
    EXPECT_TRUE(gamepad.GetControl("dpad/up").isPressed());
    // The raw diagonal (1, 1) has a length of about 1.414, yet the dpad reads back with length 1,
    // so diagonals are no stronger than straight directions.
    EXPECT_NEAR(gamepad.GetControl("dpad").ReadVector2().magnitude(), 1.0f, 1e-5f);

    // A stick half is computed from its stick and cannot be written. The whole stick wants a
    // vector rather than a float, and a button wants a float rather than a vector. NaN, unknown
    // key names and a mouse control that is no button are refused as well.
    EXPECT_THROW(gamepad.SetControl("leftStick/up", 1.0f), std::invalid_argument);
    EXPECT_THROW(gamepad.SetControl("leftStick", 1.0f), std::invalid_argument);
    EXPECT_THROW(gamepad.SetControl("buttonSouth", Vector2(1, 0)), std::invalid_argument);
    EXPECT_THROW(gamepad.SetLeftTrigger(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(keyboard.Press("hyperspace"), std::invalid_argument);
    EXPECT_THROW(mouse.Press("position"), std::invalid_argument);
}

TEST_F(DeviceTest, StateEventsArriveBeforeTheyApplyAndNameTheControlsTheyMove) {
    struct Seen {
        std::string type;
        std::string device;
        std::vector<std::string> changed;
    };
    std::vector<Seen> seen;
    // Each event is reduced to strings inside the handler, so the checks below compare plain
    // copies and do not depend on the event after the call. The 0.01 passed here is the magnitude
    // below which a control is not listed as changed.
    input.onEvent.Add([&](const engine::InputEvent& event, engine::InputDevice& device) {
        Seen s{event.typeCode(), device.name(), {}};
        for (engine::InputControl* control : event.ChangedControls(0.01f)) {
            // std::to_string prints a float with six decimals, which is why a full press is
            // expected as "1.000000".
            s.changed.push_back(control->path() + " " + std::to_string(event.MagnitudeOf(*control)));
        }
        seen.push_back(s);
    });
    // Three changes are queued before one update and must arrive as three separate events in this
    // order. The stick's 0.005 lies under the 0.01 threshold, so its event arrives but lists no
    // control.
    gamepad.SetLeftStick({0.005f, 0.0f});
    keyboard.Press("w");
    keyboard.Release("w");
    StepFrames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].type, "STAT");
    EXPECT_EQ(seen[0].device, "Gamepad");
    EXPECT_TRUE(seen[0].changed.empty()) << "a nudge below the threshold";
    EXPECT_EQ(seen[1].changed, std::vector<std::string>{"/Keyboard/w 1.000000"});
    EXPECT_TRUE(seen[2].changed.empty()) << "a release has no magnitude";
}

// Starts from null, because having devices attached does not count as using one.
TEST_F(DeviceTest, LastUsedDeviceFollowsRealUseOnly) {
    EXPECT_EQ(input.lastUsedDevice(), nullptr);
    keyboard.Press("a");
    StepFrames(1);
    EXPECT_EQ(input.lastUsedDevice(), &keyboard);
    // This tiny stick movement still produces an event, but it is too small to take the role away
    // from the keyboard.
    gamepad.SetLeftStick({0.005f, 0.0f});
    StepFrames(1);
    EXPECT_EQ(input.lastUsedDevice(), &keyboard);
    // The release is queued after the stick movement, so if releases counted as use, the keyboard
    // would end up as the last used device.
    gamepad.SetLeftStick({0.5f, 0.0f});
    keyboard.Release("a");
    StepFrames(1);
    EXPECT_EQ(input.lastUsedDevice(), &gamepad);
}

TEST_F(DeviceTest, AnyButtonReactionRunsOnceAtTheNextRealPress) {
    std::vector<std::string> presses;
    input.CallOnceOnAnyButtonPress([&](engine::InputControl& control) { presses.push_back(control.path()); });
    // The returned id is the handle for withdrawing the reaction. If cancelling failed,
    // "cancelled" would show up in the list of presses.
    int cancelled = input.CallOnceOnAnyButtonPress([&](engine::InputControl&) { presses.push_back("cancelled"); });
    input.CancelAnyButtonPress(cancelled);

    gamepad.SetLeftStick({1.0f, 0.0f});  // a stick half is no button of its own
    StepFrames(1);
    EXPECT_TRUE(presses.empty());
    // Both presses fall into the same update. The reaction takes the one queued first and is then
    // spent, so the q key adds no second entry.
    gamepad.Press("buttonNorth");
    keyboard.Press("q");
    StepFrames(1);
    EXPECT_EQ(presses, std::vector<std::string>{"/Gamepad/buttonNorth"});
}

TEST_F(DeviceTest, TouchesAgeThroughTheirPhasesOnePerUpdate) {
    // Reads the touch list afresh at each call and keeps the id with the phase, so a comparison
    // also catches a wrong touch, a wrong order or a leftover entry.
    auto phases = [&] {
        std::vector<std::pair<int, TouchPhase>> result;
        for (const engine::Touch& touch : touchscreen.touches()) result.emplace_back(touch.touchId, touch.phase);
        return result;
    };
    using Phases = std::vector<std::pair<int, TouchPhase>>;
    // Followed through the updates, touch 7 goes Began, Stationary, Moved, Ended and then leaves
    // the list. Ended stays visible for one update so that a reader can notice it.
    touchscreen.BeginTouch(7, {10, 20});
    StepFrames(1);
    EXPECT_EQ(phases(), (Phases{{7, TouchPhase::Began}}));
    EXPECT_TRUE(touchscreen.GetControl("touch0/press").wasPressedThisFrame());
    StepFrames(1);
    EXPECT_EQ(phases(), (Phases{{7, TouchPhase::Stationary}}));
    touchscreen.MoveTouch(7, {30, 40});
    touchscreen.BeginTouch(8, {0, 0});
    StepFrames(1);
    EXPECT_EQ(phases(), (Phases{{7, TouchPhase::Moved}, {8, TouchPhase::Began}}));
    EXPECT_EQ(touchscreen.touchCount(), 2);
    EXPECT_EQ(touchscreen.GetTouch(0).position, Vector2(30, 40));
    touchscreen.EndTouch(7);
    StepFrames(1);
    EXPECT_EQ(phases(), (Phases{{7, TouchPhase::Ended}, {8, TouchPhase::Stationary}}));
    StepFrames(1);
    EXPECT_EQ(phases(), (Phases{{8, TouchPhase::Stationary}}));

    // Touch 8 is still active, so its id cannot begin again. Moving an id that never began and
    // beginning with id 0 are errors too.
    EXPECT_THROW(touchscreen.BeginTouch(8, {}), std::invalid_argument);
    EXPECT_THROW(touchscreen.MoveTouch(99, {}), std::invalid_argument);
    EXPECT_THROW(touchscreen.BeginTouch(0, {}), std::invalid_argument);
    // Nine new touches, 100 to 108, join touch 8 and fill all ten slots, so the next one is
    // refused. No update runs in between, so a slot counts as taken from the moment BeginTouch is
    // called.
    for (int id = 100; id < 109; ++id) touchscreen.BeginTouch(id, {});
    EXPECT_THROW(touchscreen.BeginTouch(200, {}), std::invalid_argument);
}

// The queries take a key name and no device. With a keyboard present an unknown name throws, and
// once the keyboard is removed a key that was held reads as not pressed.
TEST_F(DeviceTest, KeyQueriesAskTheKeyboardDirectlyAndSayNoWithoutOne) {
    using engine::KeyQuery;
    keyboard.Press("f2");
    StepFrames(1);
    EXPECT_TRUE(KeyQuery::WasPressedThisFrame("f2"));
    EXPECT_TRUE(KeyQuery::IsPressed("f2"));
    EXPECT_FALSE(KeyQuery::WasPressedThisFrame("w"));
    StepFrames(1);
    EXPECT_FALSE(KeyQuery::WasPressedThisFrame("f2")) << "only the frame it went down";
    EXPECT_TRUE(KeyQuery::IsPressed("f2"));
    EXPECT_THROW(KeyQuery::WasPressedThisFrame("hyperspace"), std::invalid_argument);

    input.RemoveDevice(keyboard);
    StepFrames(1);
    EXPECT_FALSE(KeyQuery::IsPressed("f2"));
}

TEST_F(DeviceTest, DevicesGetUniqueNamesAndARemovedDeviceDropsItsEvents) {
    engine::Gamepad& second = input.AddDevice<engine::Gamepad>();
    EXPECT_EQ(second.name(), "Gamepad1");
    // The press is queued but not yet applied when its device goes away. The update must discard
    // it, which shows in the last used device staying null.
    second.Press("start");
    input.RemoveDevice(second);
    StepFrames(1);
    EXPECT_EQ(input.GetDevice<engine::Gamepad>(), &gamepad);
    EXPECT_EQ(input.lastUsedDevice(), nullptr);
}

}  // namespace
