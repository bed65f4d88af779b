/*
 * Drives the game's input document through simulated keyboard, mouse, gamepad and touchscreen, and
 * checks the wrapper around it: contents, lookups, map views and callback lists. Tests of live
 * input share one path: build a wrapper, switch on the map under test, change a control, step at
 * least one frame, then read the action or the recorded phases. The bounce filter has to be
 * registered before a wrapper is built, because the Movement map names it; one test leaves that
 * out on purpose to check the refusal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/input/GloamreachInputAsset.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "tests/support/InputFixture.h"

namespace {

using engine::InputAction;
using engine::Vector2;
using gloam::GloamreachInputAsset;

class GloamreachInputAssetTest : public gloam::testing::InputFixture {
protected:
    // Runs before each test body, so the wrappers built there find the processor that their
    // document names.
    GloamreachInputAssetTest() { gloam::JoystickBounceCorrectionProcessor::Initialize(); }

    // "path [groups]" of each plain binding and composite part of the action, in document order.
    std::vector<std::string> Bindings(const InputAction& action) {
        std::vector<std::string> result;
        for (const engine::InputBinding& b : action.actionMap().bindings()) {
            // The map keeps the bindings of all its actions in one list, so they are picked out by
            // action name. A composite's own entry is skipped because its parts follow as entries
            // of their own.
            if (b.action != action.name() || b.isComposite) continue;
            // The name goes in front for composite parts alone, so Move's W key starts with "up ".
            // A binding without a group ends in "[]".
            result.push_back((b.isPartOfComposite ? b.name + " " : "") + b.path + " [" + b.groups + "]");
        }
        return result;
    }

    // Writes the value to every control the path matches on any of the devices, so a test can use
    // the document's own path strings. A path without a match leaves the inner loop nothing to do.
    // Callers step a frame afterwards, before they look at an action.
    void Set(const std::string& path, float value) {
        engine::InputControlPath parsed = engine::InputControlPath::Parse(path);
        for (const auto& device : input.devices()) {
            for (engine::InputControl* control : parsed.Match(*device)) device->SetControl(*control, value);
        }
    }
};

TEST_F(GloamreachInputAssetTest, TheDocumentHoldsTheMapsActionsAndSchemesInOrder) {
    GloamreachInputAsset wrapper;
    std::vector<std::string> names;
    for (InputAction* action : wrapper.GetEnumerator()) names.push_back(action->DebugName());
    // Whole lists are compared, so an added, missing or reordered action fails the test as surely
    // as a renamed one.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "UI/Navigate", "UI/Submit", "UI/Cancel", "UI/Point", "UI/Click", "UI/ScrollWheel",
                         "UI/MiddleClick", "UI/RightClick", "UI/TrackedDevicePosition", "UI/TrackedDeviceOrientation",
                         "UI/ComicSpeedUp", "Gameplay/Ranged", "Gameplay/Melee", "Gameplay/Alternate",
                         "Gameplay/Special", "Gameplay/Dodge", "Gameplay/LockTarget", "Gameplay/Pause",
                         "Movement/Move"}));
    EXPECT_EQ(wrapper.asset()->name(), "GloamreachInputAsset");
    EXPECT_EQ(wrapper.KeyboardAndMouseScheme().name, "KeyboardAndMouse");
    EXPECT_EQ(wrapper.KeyboardAndMouseScheme().deviceRequirements.size(), 2u);
    EXPECT_EQ(wrapper.GamepadScheme().bindingGroup, "Gamepad");
    // Comparing addresses shows that the lookup by bare name hands back the very action the UI
    // view exposes, not an equal copy. An unknown name gives null unless the second argument asks
    // for an exception.
    EXPECT_EQ(wrapper.FindAction("Navigate"), &wrapper.UI().Navigate());
    EXPECT_EQ(wrapper.FindAction("Jump"), nullptr);
    EXPECT_THROW(wrapper.FindAction("Jump", true), std::invalid_argument);

    auto gameplay = wrapper.Gameplay();
    EXPECT_EQ(Bindings(gameplay.Ranged()),
              (std::vector<std::string>{"<Gamepad>/buttonSouth [Gamepad]", "<Mouse>/rightButton [KeyboardAndMouse]"}));
    EXPECT_EQ(Bindings(gameplay.Pause()),
              (std::vector<std::string>{"<Keyboard>/escape [KeyboardAndMouse]", "<Gamepad>/start [Gamepad]"}));
    // SpecialOnlyStartsAndCancelsInPlay depends on this long duration when it holds the key for 30
    // seconds and expects no performed phase.
    EXPECT_EQ(gameplay.Special().interactions(), "Hold(duration=10000)");
    EXPECT_EQ(Bindings(wrapper.Movement().Move()),
              (std::vector<std::string>{"<Gamepad>/leftStick [Gamepad]", "up <Keyboard>/w [KeyboardAndMouse]",
                                        "up <Keyboard>/upArrow [KeyboardAndMouse]", "down <Keyboard>/s [KeyboardAndMouse]",
                                        "down <Keyboard>/downArrow [KeyboardAndMouse]", "left <Keyboard>/a [KeyboardAndMouse]",
                                        "left <Keyboard>/leftArrow [KeyboardAndMouse]", "right <Keyboard>/d [KeyboardAndMouse]",
                                        "right <Keyboard>/rightArrow [KeyboardAndMouse]"}));
    // These bindings belong to no group, hence the empty brackets.
    EXPECT_EQ(Bindings(wrapper.UI().ComicSpeedUp()),
              (std::vector<std::string>{"<Gamepad>/buttonSouth []", "<Keyboard>/space []", "<Touchscreen>/touch*/Press []"}));
}

// Derives straight from the shared fixture, so the registering constructor above does not run. By
// default gtest runs the whole GloamreachInputAssetTest suite before this one in the same process,
// so the test also needs the registrations of earlier tests to be gone by now.
class UnregisteredFilterTest : public gloam::testing::InputFixture {};

TEST_F(UnregisteredFilterTest, WithoutTheBounceFilterRegisteredTheDocumentIsRefused) {
    try {
        GloamreachInputAsset wrapper;
        // Reached only when the constructor did not throw. FAIL marks the test failed, so a
        // document read without the filter cannot pass silently.
        FAIL() << "the document was read";
    } catch (const std::invalid_argument& e) {
        // Both the map and the processor must appear in the message; the exception type alone
        // would also fit other bad arguments.
        EXPECT_NE(std::string(e.what()).find("GloamreachInputAsset, map 'Movement'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("unknown processor 'JoystickBounceCorrection'"), std::string::npos);
    }
}

TEST_F(GloamreachInputAssetTest, EveryGameplayActionAnswersToItsKeyAndItsButton) {
    GloamreachInputAsset wrapper;
    wrapper.Gameplay().Enable();
    struct Case {
        InputAction& action;
        const char* keyboardOrMouse;
        const char* gamepadButton;
    };
    auto gameplay = wrapper.Gameplay();
    // Special is left out because its long hold keeps a one-frame press from performing it; it has
    // a test of its own.
    const Case cases[] = {
        {gameplay.Ranged(), "<Mouse>/rightButton", "<Gamepad>/buttonSouth"},
        {gameplay.Melee(), "<Mouse>/leftButton", "<Gamepad>/buttonEast"},
        {gameplay.Alternate(), "<Keyboard>/e", "<Gamepad>/buttonWest"},
        {gameplay.Dodge(), "<Keyboard>/space", "<Gamepad>/rightShoulder"},
        {gameplay.LockTarget(), "<Keyboard>/leftShift", "<Gamepad>/leftShoulder"},
        {gameplay.Pause(), "<Keyboard>/escape", "<Gamepad>/start"},
    };
    for (const Case& c : cases) {
        // One control at a time, each through a full press and release. The action must be back in
        // Waiting before the next path is tried, or the second control would be pressed on an
        // action still in progress.
        for (const char* path : {c.keyboardOrMouse, c.gamepadButton}) {
            Set(path, 1.0f);
            StepFrames(1);
            EXPECT_TRUE(c.action.WasPerformedThisFrame()) << path;
            Set(path, 0.0f);
            StepFrames(1);
            EXPECT_EQ(c.action.phase(), engine::InputActionPhase::Waiting) << path;
        }
    }
}

TEST_F(GloamreachInputAssetTest, SpecialOnlyStartsAndCancelsInPlay) {
    GloamreachInputAsset wrapper;
    wrapper.Gameplay().Enable();
    // The view is a temporary that ends with this statement. The reference stays usable because
    // the action lives in the document, not in the view.
    InputAction& special = wrapper.Gameplay().Special();
    std::vector<std::string> phases;
    // One listener serves all three events; the phase in the context tells them apart, and the
    // shared list keeps their order.
    auto note = [&](const InputAction::CallbackContext& c) { phases.push_back(engine::ToString(c.phase())); };
    special.started.Add(note);
    special.performed.Add(note);
    special.canceled.Add(note);
    keyboard.Press("q");
    // Thirty seconds still falls short of the hold's duration, so the release cancels the action
    // without a "Performed" entry. The gamepad round shows the same for a press of two frames,
    // which makes four entries in all.
    StepSeconds(30.0f);
    keyboard.Release("q");
    StepFrames(1);
    gamepad.Press("buttonNorth");
    StepFrames(2);
    gamepad.Release("buttonNorth");
    StepFrames(1);
    EXPECT_EQ(phases, (std::vector<std::string>{"Started", "Canceled", "Started", "Canceled"}));
}

TEST_F(GloamreachInputAssetTest, NavigateIsAButtonThatReadsADirection) {
    GloamreachInputAsset wrapper;
    wrapper.UI().Enable();
    InputAction& navigate = wrapper.UI().Navigate();
    // Each case brings its own press and release, because sticks, d-pad and keys are set through
    // different calls. The release must put the control back to rest, or it would mix into the
    // direction the next case reads.
    struct Case {
        const char* name;
        std::function<void()> press;
        std::function<void()> release;
        Vector2 expected;
    };
    // 1/√2, one component of a diagonal of unit length. The expected directions all have that
    // length: a stick at 0.8 reads as 1, and (-0.7, 0.7), about 0.99 long, reads as (-d, d).
    const float d = 0.70710677f;
    const Case cases[] = {
        {"left stick tilted right", [&] { gamepad.SetLeftStick({0.8f, 0.0f}); }, [&] { gamepad.SetLeftStick({}); }, {1, 0}},
        {"right stick tilted up-left", [&] { gamepad.SetRightStick({-0.7f, 0.7f}); }, [&] { gamepad.SetRightStick({}); },
         {-d, d}},
        {"d-pad down", [&] { gamepad.SetDpad({0, -1}); }, [&] { gamepad.SetDpad({}); }, {0, -1}},
        {"arrow key left", [&] { keyboard.Press("leftArrow"); }, [&] { keyboard.Release("leftArrow"); }, {-1, 0}},
    };
    for (const Case& c : cases) {
        c.press();
        StepFrames(1);
        EXPECT_TRUE(navigate.WasPerformedThisFrame()) << c.name;
        EXPECT_EQ(navigate.ReadValue<Vector2>(), c.expected) << c.name;
        c.release();
        StepFrames(1);
        EXPECT_FALSE(navigate.IsPressed()) << c.name;
    }
    gamepad.SetLeftStick({0.3f, 0.0f});  // a stick half below the press point is no press
    StepFrames(1);
    EXPECT_FALSE(navigate.inProgress());
}

TEST_F(GloamreachInputAssetTest, ComicSpeedUpReadsAnyTouchAsPressed) {
    GloamreachInputAsset wrapper;
    wrapper.UI().Enable();
    touchscreen.BeginTouch(3, {10, 10});
    touchscreen.BeginTouch(4, {20, 10});
    // The first finger lifts while the second stays down, all before a frame is stepped. The
    // action must still read as pressed, and let go once the last finger is up.
    touchscreen.EndTouch(3);
    StepFrames(1);
    EXPECT_TRUE(wrapper.UI().ComicSpeedUp().IsPressed());
    touchscreen.EndTouch(4);
    StepFrames(1);
    EXPECT_FALSE(wrapper.UI().ComicSpeedUp().IsPressed());
}

// Turns each callback into one "Action:Phase" string, so a test can compare who was called, in
// which phase and in what order as a plain list. Receivers are registered by address, so one must
// stay alive until it is removed or replaced.
class Receiver : public GloamreachInputAsset::IGameplayActions {
public:
    std::vector<std::string> calls;
    void OnRanged(const GloamreachInputAsset::CallbackContext& c) override { Note("Ranged", c); }
    void OnMelee(const GloamreachInputAsset::CallbackContext& c) override { Note("Melee", c); }
    void OnAlternate(const GloamreachInputAsset::CallbackContext& c) override { Note("Alternate", c); }
    void OnSpecial(const GloamreachInputAsset::CallbackContext& c) override { Note("Special", c); }
    void OnDodge(const GloamreachInputAsset::CallbackContext& c) override { Note("Dodge", c); }
    void OnLockTarget(const GloamreachInputAsset::CallbackContext& c) override { Note("LockTarget", c); }
    void OnPause(const GloamreachInputAsset::CallbackContext& c) override { Note("Pause", c); }

private:
    void Note(const char* action, const GloamreachInputAsset::CallbackContext& c) {
        calls.push_back(std::string(action) + ":" + engine::ToString(c.phase()));
    }
};

TEST_F(GloamreachInputAssetTest, CallbackReceiversAreListedOnceAndHearEveryPhase) {
    GloamreachInputAsset wrapper;
    wrapper.Gameplay().Enable();
    Receiver first;
    Receiver second;
    wrapper.Gameplay().AddCallbacks(&first);
    // Adding the same receiver again must not list it twice, or each phase below would be logged
    // twice and give six entries instead of three. The null receiver has to be tolerated too.
    wrapper.Gameplay().AddCallbacks(&first);
    wrapper.Gameplay().AddCallbacks(nullptr);
    keyboard.Press("e");
    StepFrames(1);
    keyboard.Release("e");
    StepFrames(1);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"Alternate:Started", "Alternate:Performed", "Alternate:Canceled"}));

    // Replaces the list instead of extending it: first stays at its three entries while second
    // hears the click.
    wrapper.Gameplay().SetCallbacks(&second);
    mouse.Press("leftButton");
    StepFrames(1);
    EXPECT_EQ(first.calls.size(), 3u);
    EXPECT_EQ(second.calls, (std::vector<std::string>{"Melee:Started", "Melee:Performed"}));
    // Removed while the button is still down, so the Canceled of the release does not reach it and
    // its count stays at two.
    wrapper.Gameplay().RemoveCallbacks(&second);
    mouse.Release("leftButton");
    StepFrames(1);
    EXPECT_EQ(second.calls.size(), 2u);
}

TEST_F(GloamreachInputAssetTest, MapViewsAreFreshValuesOverTheSameMapsAndDisposeEndsThem) {
    GloamreachInputAsset wrapper;
    // The view converts to a reference to its map. The view itself is gone after this line, but
    // the map stays in the document, so a second view yields the same address.
    engine::InputActionMap& ui = wrapper.UI();
    EXPECT_EQ(&ui, &wrapper.UI().Get());
    EXPECT_EQ(ui.name(), "UI");
    wrapper.Movement().Enable();
    EXPECT_TRUE(wrapper.Movement().enabled());
    EXPECT_FALSE(wrapper.Gameplay().enabled());
    // Comes last, since a disposed wrapper answers both view access and lookups with logic_error,
    // even for an action it held before.
    wrapper.Dispose();
    EXPECT_THROW(wrapper.Movement().Move(), std::logic_error);
    EXPECT_THROW(wrapper.FindAction("Move"), std::logic_error);
}

}  // namespace
