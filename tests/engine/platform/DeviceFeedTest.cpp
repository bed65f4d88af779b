/*
 * Drives a DeviceFeed with hand-built SDL events and checks what the keyboard, mouse, touchscreen
 * and gamepad report once the frame has run. The free functions build zeroed events and fill in
 * just the fields a test needs. Frame ties the pieces together: it opens a feed frame, hands over
 * the events in order, then steps the engine once, so the expectations read the state that this
 * frame left. The controller test takes the same path, with a virtual SDL joystick attached so
 * that the feed has a device to open.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/platform/DeviceFeed.h"
#include "tests/support/InputFixture.h"
#include "tests/support/LeakSuppressions.h"

namespace {

using engine::Vector2;

SDL_Event Key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    return event;
}

SDL_Event TextInput(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and at most size - 1 bytes are copied, so the last byte stays 0 and
    // the text is terminated even when it is cut short.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Wheel(float y) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // Only the precise field is set and the whole-step field wheel.y stays 0, so the scroll a test
    // sees can come only from preciseY.
    event.wheel.preciseY = y;
    return event;
}

// SDL gives finger positions as fractions of the window from its top-left corner, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// The devices between frames, as the window feeds them: the frame's events, then the frame.
class DeviceFeedTest : public gloam::testing::InputFixture {
protected:
    // The expected positions depend on this size: a y of 60 from the top becomes 600 - 60 = 540
    // from the bottom.
    DeviceFeedTest() : feed(input) { feed.SetScreenSize(800, 600); }

    // An empty list still runs a whole frame, which is how the tests see one-frame state such as
    // text and scrolling run out.
    void Frame(std::initializer_list<SDL_Event> events) {
        feed.BeginFrame();
        for (const SDL_Event& event : events) feed.Handle(event);
        StepFrames(1);
    }

    engine::DeviceFeed feed;
};

TEST_F(DeviceFeedTest, KeysArriveByPositionUnderTheEngineNames) {
    struct Case {
        SDL_Scancode scancode;
        const char* key;
    };
    // The events carry a scancode but no key symbol, so the names have to come from the key's
    // position. Each round releases its key again, and the two zero keys must keep separate names.
    for (Case c : {Case{SDL_SCANCODE_W, "w"}, Case{SDL_SCANCODE_SPACE, "space"}, Case{SDL_SCANCODE_LSHIFT, "leftShift"},
                   Case{SDL_SCANCODE_ESCAPE, "escape"}, Case{SDL_SCANCODE_0, "0"}, Case{SDL_SCANCODE_KP_0, "numpad0"},
                   Case{SDL_SCANCODE_UP, "upArrow"}, Case{SDL_SCANCODE_F12, "f12"}}) {
        SCOPED_TRACE(c.key);
        Frame({Key(SDL_KEYDOWN, c.scancode)});
        EXPECT_TRUE(keyboard.WasPressedThisFrame(c.key));
        Frame({Key(SDL_KEYUP, c.scancode)});
        EXPECT_TRUE(keyboard.WasReleasedThisFrame(c.key));
    }
    // A has not been pressed before, so it would read as pressed only if the repeat were taken for
    // a press. The keypad memory key beside it has no expectation of its own; the feed just has to
    // take it.
    SDL_Event repeat = Key(SDL_KEYDOWN, SDL_SCANCODE_A);
    repeat.key.repeat = 1;
    Frame({repeat, Key(SDL_KEYDOWN, SDL_SCANCODE_KP_MEMSTORE)});
    EXPECT_FALSE(keyboard.IsPressed("a")) << "held-key repeats are not presses";
}

TEST_F(DeviceFeedTest, TypedTextArrivesForOneFrame) {
    // The bytes C3 A9 are one two-byte UTF-8 character. Text from both events is joined in order,
    // and the key press between them adds no letter of its own.
    Frame({TextInput("h\xC3\xA9"), Key(SDL_KEYDOWN, SDL_SCANCODE_H), TextInput("!")});
    EXPECT_EQ(keyboard.textThisFrame(), "h\xC3\xA9!");
    Frame({});
    EXPECT_EQ(keyboard.textThisFrame(), "");
}

TEST_F(DeviceFeedTest, MousePositionsCountFromTheBottomAndScrollingLastsOneFrame) {
    // The button event carries its own position, and being later than the motion it decides the
    // result: x 120, y 600 - 60 = 540.
    Frame({MouseMotion(100, 50), MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 120, 60), Wheel(1), Wheel(2)});
    EXPECT_EQ(mouse.position(), Vector2(120, 540));
    EXPECT_TRUE(mouse.button("rightButton").isPressed());
    EXPECT_EQ(mouse.scroll(), Vector2(0, 3)) << "a frame's wheel steps add up";
    Frame({});
    EXPECT_EQ(mouse.scroll(), Vector2(0, 0));
    SDL_Event fromTouch = MouseMotion(1, 1);
    // The release that follows keeps a which of 0, so it counts as coming from an ordinary mouse.
    fromTouch.motion.which = SDL_TOUCH_MOUSEID;
    Frame({fromTouch, MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 120, 60)});
    EXPECT_EQ(mouse.position(), Vector2(120, 540)) << "SDL's mouse copies of touches are left out";
    EXPECT_FALSE(mouse.button("rightButton").isPressed());
}

TEST_F(DeviceFeedTest, FingersBecomeTouchesAndTheMouseCanBeOne) {
    // On the 800 by 600 screen this is x = 0.5 * 800 = 400 and y = (1 - 0.25) * 600 = 450.
    Frame({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f)});
    ASSERT_EQ(touchscreen.touchCount(), 1);
    engine::Touch touch = touchscreen.GetTouch(0);
    EXPECT_EQ(touch.position, Vector2(400, 450));
    EXPECT_EQ(touch.phase, engine::TouchPhase::Began);
    EXPECT_GT(touch.touchId, 0);
    Frame({Finger(SDL_FINGERMOTION, 77, 0.25f, 0.25f)});
    EXPECT_EQ(touchscreen.GetTouch(0).phase, engine::TouchPhase::Moved);
    // Finger 78 never went down, so its release must not disturb the touch of finger 77. An ended
    // touch is still listed in the frame it ends and is gone in the next.
    Frame({Finger(SDL_FINGERUP, 77, 0.25f, 0.25f), Finger(SDL_FINGERUP, 78, 0, 0)});
    EXPECT_EQ(touchscreen.GetTouch(0).phase, engine::TouchPhase::Ended);
    Frame({});
    EXPECT_EQ(touchscreen.touchCount(), 0);

    // From here the left button also drives a touch, with the same flip of y: 600 - 100 = 500.
    feed.mouseAsFinger = true;
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 100)});
    ASSERT_EQ(touchscreen.touchCount(), 1);
    EXPECT_EQ(touchscreen.GetTouch(0).position, Vector2(10, 500));
    EXPECT_TRUE(mouse.button("leftButton").isPressed()) << "the mouse stays a mouse too";
    Frame({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 100)});
    EXPECT_EQ(touchscreen.GetTouch(0).phase, engine::TouchPhase::Ended);
}

// A virtual controller stands in for a real one; SDL needs no display for it.
class ControllerFeedTest : public DeviceFeedTest {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no SDL controllers: " << SDL_GetError();
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ < 0) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, so index_ stays negative until a virtual
        // device is really attached.
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // For an added device SDL puts the device index in which, for a removed one the instance id,
    // so callers must pass the number that fits the type.
    SDL_Event Device(Uint32 type, Sint32 which) {
        SDL_Event event{};
        event.type = type;
        event.cdevice.which = which;
        return event;
    }

    int index_ = -1;
};

TEST_F(ControllerFeedTest, ControllersJoinAsGamepadsAndLeaveWhenUnplugged) {
    std::size_t before = input.devices().size();
    Frame({Device(SDL_CONTROLLERDEVICEADDED, index_)});
    ASSERT_EQ(input.devices().size(), before + 1);
    auto* pad = dynamic_cast<engine::Gamepad*>(input.devices().back().get());
    ASSERT_NE(pad, nullptr);
    // Button, axis and removal events name the controller by this instance id; the device index
    // only serves to find it while the controller is attached.
    SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(index_);

    SDL_Event south{};
    south.type = SDL_CONTROLLERBUTTONDOWN;
    south.cbutton.which = instance;
    south.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.which = instance;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick y grows downwards, so the lowest value is the stick pushed fully away and must
    // arrive as +1.
    stick.caxis.value = -32768;
    // The copy keeps the event type and the instance id. A trigger is an axis too, resting at 0,
    // and its full pull of 32767 has to read as a pressed button.
    SDL_Event trigger = stick;
    trigger.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    trigger.caxis.value = 32767;
    Frame({south, stick, trigger});
    EXPECT_TRUE(pad->button("buttonSouth").isPressed());
    EXPECT_EQ(pad->leftStick(), Vector2(0, 1)) << "pushed away is up";
    EXPECT_TRUE(pad->button("rightTrigger").isPressed());

    // pad must not be used after this frame, since the device list that it was taken from no
    // longer holds the gamepad.
    Frame({Device(SDL_CONTROLLERDEVICEREMOVED, instance)});
    EXPECT_EQ(input.devices().size(), before);
}

}  // namespace
