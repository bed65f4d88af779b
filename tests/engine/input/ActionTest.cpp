/*
 * Drives simulated devices frame by frame and checks which phases the input actions report and
 * which values they read. An asset is parsed from a JSON text, and a recorder on all its actions
 * turns callbacks into words such as Fire:Started. A test changes device state, steps a frame and
 * compares the words gathered since the last look, so both order and number of callbacks count.
 * Further tests cover enabling, binding masks, processors, devices that come and go, and lookups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputProcessor.h"
#include "tests/support/InputFixture.h"

namespace {

using engine::InputAction;
using engine::InputActionPhase;
using engine::Vector2;

// The tests depend on details of this text. Binding order gives the indices that FindBinding is
// expected to return, and the groups decide what a mask keeps. The parts b6 to b11 belong to the
// composite b5 in front of them, and two of its directions have two keys. Interact and Use share
// the f key and differ only in the initial state check.
constexpr const char* kDocument = R"json({
  "name": "Test",
  "maps": [
    {
      "name": "Play", "id": "map-play",
      "actions": [
        {"name": "Fire", "type": "Button", "id": "act-fire"},
        {"name": "Trigger", "type": "Button", "id": "act-trigger"},
        {"name": "Move", "type": "Value", "id": "act-move", "expectedControlType": "Vector2", "initialStateCheck": true},
        {"name": "Click", "type": "PassThrough", "id": "act-click", "expectedControlType": "Button"},
        {"name": "Point", "type": "PassThrough", "id": "act-point", "expectedControlType": "Vector2"},
        {"name": "Charge", "type": "Button", "id": "act-charge", "interactions": "Hold(duration=0.5)"},
        {"name": "Look", "type": "Value", "id": "act-look", "expectedControlType": "Vector2"},
        {"name": "Interact", "type": "Button", "id": "act-interact", "initialStateCheck": true},
        {"name": "Use", "type": "Button", "id": "act-use"}
      ],
      "bindings": [
        {"name": "", "id": "b1", "path": "<Keyboard>/space", "action": "Fire", "groups": "KeyboardAndMouse"},
        {"name": "", "id": "b2", "path": "<Gamepad>/buttonSouth", "action": "Fire", "groups": "Gamepad"},
        {"name": "", "id": "b3", "path": "<Gamepad>/rightTrigger", "action": "Trigger"},
        {"name": "", "id": "b4", "path": "<Gamepad>/leftStick", "action": "Move", "processors": "StickDeadzone(min=0.25)", "groups": "Gamepad"},
        {"name": "Keys", "id": "b5", "path": "2DVector", "action": "Move", "isComposite": true},
        {"name": "up", "id": "b6", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true, "groups": "KeyboardAndMouse"},
        {"name": "up", "id": "b7", "path": "<Keyboard>/upArrow", "action": "Move", "isPartOfComposite": true, "groups": "KeyboardAndMouse"},
        {"name": "down", "id": "b8", "path": "<Keyboard>/s", "action": "Move", "isPartOfComposite": true, "groups": "KeyboardAndMouse"},
        {"name": "left", "id": "b9", "path": "<Keyboard>/a", "action": "Move", "isPartOfComposite": true, "groups": "KeyboardAndMouse"},
        {"name": "left", "id": "b10", "path": "<Keyboard>/leftArrow", "action": "Move", "isPartOfComposite": true, "groups": "KeyboardAndMouse"},
        {"name": "right", "id": "b11", "path": "<Keyboard>/d", "action": "Move", "isPartOfComposite": true, "groups": "KeyboardAndMouse"},
        {"name": "", "id": "b12", "path": "<Mouse>/leftButton", "action": "Click"},
        {"name": "", "id": "b13", "path": "<Mouse>/position", "action": "Point"},
        {"name": "", "id": "b14", "path": "<Touchscreen>/touch*/position", "action": "Point"},
        {"name": "", "id": "b15", "path": "<Keyboard>/q", "action": "Charge"},
        {"name": "", "id": "b16", "path": "<Gamepad>/buttonNorth", "action": "Charge"},
        {"name": "", "id": "b17", "path": "<Gamepad>/rightStick", "action": "Look"},
        {"name": "", "id": "b18", "path": "<Keyboard>/f", "action": "Interact"},
        {"name": "", "id": "b19", "path": "<Keyboard>/f", "action": "Use"}
      ]
    },
    {
      "name": "Menu", "id": "map-menu",
      "actions": [{"name": "Back", "type": "Button", "id": "act-back"}],
      "bindings": [{"name": "", "id": "b20", "path": "*/{Cancel}", "action": "Back"}]
    }
  ],
  "controlSchemes": [
    {"name": "KeyboardAndMouse", "bindingGroup": "KeyboardAndMouse",
     "devices": [{"devicePath": "<Keyboard>", "isOptional": false, "isOR": false},
                 {"devicePath": "<Mouse>", "isOptional": false, "isOR": false}]},
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [{"devicePath": "<Gamepad>", "isOptional": false, "isOR": false}]}
  ]
})json";

// Gives each test a fresh asset with a recorder on every action and only the Play map enabled. A
// test that needs the Menu map has to enable it.
class ActionTest : public gloam::testing::InputFixture {
protected:
    ActionTest() : asset(engine::InputActionAsset::FromJson(kDocument, "test document")) {
        // The recorder is attached before a test can add callbacks of its own, so it notes a phase
        // even when a later callback throws or disables the map.
        for (InputAction* action : asset->actions()) Record(*action);
        asset->FindActionMap("Play", true)->Enable();
    }

    // Asks for a throw on an unknown name, so a misspelt action fails with an error and no null
    // pointer is dereferenced.
    InputAction& Action(const char* name) { return *asset->FindAction(name, true); }

    // The callbacks keep references to this fixture and to the action, so the action must not
    // outlive the fixture or be destroyed before its last callback. Actions of the fixture's own
    // asset meet this.
    void Record(InputAction& action) {
        auto note = [this, &action](const InputAction::CallbackContext& context) {
            log_.push_back(action.name() + ":" + engine::ToString(context.phase()));
        };
        action.started.Add(note);
        action.performed.Add(note);
        action.canceled.Add(note);
    }

    // The phases logged since the last call, space-separated.
    std::string Take() {
        std::string joined;
        for (const std::string& entry : log_) joined += (joined.empty() ? "" : " ") + entry;
        // Emptying the log makes each comparison cover only what is new; an expected empty string
        // then means that nothing happened since.
        log_.clear();
        return joined;
    }

    // Input set on the devices reaches the actions when the frame runs, so a test sets input first
    // and then compares this result. Entries left from before the call would be included too.
    std::string Frame() {
        StepFrames(1);
        return Take();
    }

    std::shared_ptr<engine::InputActionAsset> asset;

private:
    std::vector<std::string> log_;
};

TEST_F(ActionTest, EachKindOfActionGoesThroughItsPhases) {
    struct Step {
        std::function<void()> input;
        const char* expected;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The steps of a case build on each other, one frame apiece, and the cases share one set of
    // devices. A case therefore has to leave its action at rest if a later one could be disturbed
    // by it. In the analog case 0.45 comes after a press and lies above the release point, so it
    // changes nothing, while 0.3 is too low both to press and to stay pressed.
    const Case cases[] = {
        {"button: press performs, a second binding adds nothing, the last release cancels",
         {{[&] { keyboard.Press("space"); }, "Fire:Started Fire:Performed"},
          {[] {}, ""},
          {[&] { gamepad.Press("buttonSouth"); }, ""},
          {[&] { keyboard.Release("space"); }, ""},
          {[&] { gamepad.Release("buttonSouth"); }, "Fire:Canceled"}}},
        {"analog button: press point, then a lower release point",
         {{[&] { gamepad.SetRightTrigger(0.3f); }, ""},
          {[&] { gamepad.SetRightTrigger(0.6f); }, "Trigger:Started Trigger:Performed"},
          {[&] { gamepad.SetRightTrigger(0.45f); }, ""},
          {[&] { gamepad.SetRightTrigger(0.3f); }, "Trigger:Canceled"}}},
        {"value: starts on actuation, performs on each change, cancels at rest",
         {{[&] { gamepad.SetRightStick({0.5f, 0.0f}); }, "Look:Started Look:Performed"},
          {[&] { gamepad.SetRightStick({0.5f, 0.0f}); }, ""},
          {[&] { gamepad.SetRightStick({0.7f, 0.1f}); }, "Look:Performed"},
          {[&] { gamepad.SetRightStick({0.0f, 0.0f}); }, "Look:Canceled"}}},
        {"pass-through: every change performs, press and release alike",
         {{[&] { mouse.Press("leftButton"); }, "Click:Performed"},
          {[] {}, ""},
          {[&] { mouse.Release("leftButton"); }, "Click:Performed"}}},
        {"pass-through over several controls: each moving one performs",
         {{[&] { mouse.SetPosition({10, 10}); }, "Point:Performed"},
          {[&] { touchscreen.BeginTouch(1, {5, 5}); }, "Point:Performed"},
          {[&] { touchscreen.MoveTouch(1, {6, 5}); mouse.SetPosition({11, 10}); }, "Point:Performed Point:Performed"}}},
        {"hold: starts on press, cancels on an early release",
         {{[&] { keyboard.Press("q"); }, "Charge:Started"},
          {[] {}, ""},
          {[&] { keyboard.Release("q"); }, "Charge:Canceled"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i].input();
            // An empty expectation matters as much as a filled one: it shows that a held control,
            // or one set to the same value again, does not repeat its phases.
            EXPECT_EQ(Frame(), c.steps[i].expected) << "step " << i;
        }
    }
}

TEST_F(ActionTest, PressesAndReleasesInsideOneFrameEachReachTheActions) {
    struct Case {
        const char* name;
        std::function<void()> held;  // applied a frame before
        std::function<void()> input;
        const char* expected;
    };
    const Case cases[] = {
        {"a key's quick tap", [] {}, [&] { keyboard.Press("space"); keyboard.Release("space"); },
         "Fire:Started Fire:Performed Fire:Canceled"},
        {"a gamepad button's quick tap", [] {}, [&] { gamepad.Press("buttonSouth"); gamepad.Release("buttonSouth"); },
         "Fire:Started Fire:Performed Fire:Canceled"},
        {"a mouse click", [] {}, [&] { mouse.Press("leftButton"); mouse.Release("leftButton"); },
         "Click:Performed Click:Performed"},
        {"two taps", [] {},
         [&] {
             // Four changes fall between two frames. Looking only at the state at the end of the
             // frame would show no press at all, so each change has to be handed on in order.
             keyboard.Press("space");
             keyboard.Release("space");
             keyboard.Press("space");
             keyboard.Release("space");
         },
         "Fire:Started Fire:Performed Fire:Canceled Fire:Started Fire:Performed Fire:Canceled"},
        {"a held key let go and pressed again", [&] { keyboard.Press("space"); },
         [&] { keyboard.Release("space"); keyboard.Press("space"); }, "Fire:Canceled Fire:Started Fire:Performed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.held();
        // The result is dropped on purpose: the phases of the key held beforehand must not mix
        // with those of the input under test.
        Frame();
        c.input();
        EXPECT_EQ(Frame(), c.expected);
        // The last case ends with space down. Letting go and stepping once more brings it to rest,
        // and the phases this causes are thrown away.
        keyboard.Release("space");
        Frame();
    }
    keyboard.Press("space");
    keyboard.Release("space");
    StepFrames(1);
    // Both edges are remembered for the frame, while IsPressed gives only the state at its end,
    // which after a tap is released.
    EXPECT_TRUE(Action("Fire").WasPressedThisFrame());
    EXPECT_TRUE(Action("Fire").WasReleasedThisFrame());
    EXPECT_FALSE(Action("Fire").IsPressed());
}

TEST_F(ActionTest, HoldPerformsOnceItsDurationHasPassedInRealTime) {
    keyboard.Press("q");
    EXPECT_EQ(Frame(), "Charge:Started");
    // Taken after the frame that reported the start, so the hold is measured from the time the
    // action saw the press.
    double pressedAt = engine::Time::unscaledTimeAsDouble();
    engine::Time::SetTimeScale(0.0f);  // a paused game still measures holds
    int frames = 0;
    // Each check also empties the log, so the loop ends after the first frame that logs a phase.
    // The limit of 100 keeps a hold that never performs from looping forever.
    while (Take().empty() && frames < 100) {
        StepFrames(1);
        ++frames;
    }
    // Thirty frames for half a second means that a frame of the fixture lasts 1/60 s of unscaled
    // time.
    EXPECT_EQ(frames, 30);
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - pressedAt, 0.5, 1e-6);
    // The action stays in this phase while the key is down; the release below then cancels it.
    EXPECT_EQ(Action("Charge").phase(), InputActionPhase::Performed);
    keyboard.Release("q");
    EXPECT_EQ(Frame(), "Charge:Canceled");
    // The time scale is static state, so it must not stay at zero.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ActionTest, TheStrongerBindingDrivesAValueAction) {
    InputAction& move = Action("Move");
    gamepad.SetLeftStick({0.0f, 0.6f});
    EXPECT_EQ(Frame(), "Move:Started Move:Performed");
    // The deadzone stretches what lies between 0.25 and 0.925 to the range from 0 to 1: 0.35 /
    // 0.675 is about 0.52.
    float scaled = (0.6f - 0.25f) / (0.925f - 0.25f);
    EXPECT_NEAR(move.ReadValue<Vector2>().y, scaled, 1e-5f);
    keyboard.Press("d");
    EXPECT_EQ(Frame(), "Move:Performed");
    // The key gives a vector of length 1, more than the stick's 0.52, so it takes over whole; the
    // two are not added.
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(1, 0));
    EXPECT_EQ(move.activeControl(), &keyboard.key("d"));
    keyboard.Release("d");
    // The stick is still deflected, so the action falls back to it and performs with its value. It
    // would cancel only if no binding were left actuated.
    EXPECT_EQ(Frame(), "Move:Performed");
    EXPECT_NEAR(move.ReadValue<Vector2>().y, scaled, 1e-5f);
}

TEST_F(ActionTest, KeyboardCompositeNormalisesDiagonalsAndTakesSeveralKeysPerPart) {
    struct Case {
        std::vector<const char*> keys;
        Vector2 expected;
    };
    // One over the square root of two, which gives a diagonal the length 1.
    const float d = 0.70710677f;
    const Case cases[] = {
        {{"w"}, {0, 1}},          {{"w", "d"}, {d, d}},         {{"w", "s"}, {0, 0}},
        {{"upArrow", "w"}, {0, 1}}, {{"a", "leftArrow", "s"}, {-d, -d}}, {{}, {0, 0}},
    };
    InputAction& move = Action("Move");
    for (const Case& c : cases) {
        for (const char* key : c.keys) keyboard.Press(key);
        StepFrames(1);
        // Opposite keys cancel out, so w with s gives zero. Two keys of the same part count once:
        // upArrow with w gives 1, not 2, and a, leftArrow and s make an ordinary diagonal.
        EXPECT_EQ(move.ReadValue<Vector2>(), c.expected) << c.keys.size() << " keys";
        for (const char* key : c.keys) keyboard.Release(key);
        // A frame with the keys up lets the next case start from rest.
        StepFrames(1);
    }
}

TEST_F(ActionTest, StickDeadzoneHoldsSmallDeflectionsAtRest) {
    InputAction& move = Action("Move");
    gamepad.SetLeftStick({0.2f, 0.0f});
    // A deflection of 0.2 is below the minimum of 0.25, so the action does not even start.
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, 0));
    gamepad.SetLeftStick({0.0f, -1.0f});
    EXPECT_EQ(Frame(), "Move:Started Move:Performed");
    // Full deflection lies beyond the upper edge of 0.925 and is held at length 1.
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, -1));
    gamepad.SetLeftStick({0.24f, 0.0f});
    // The stick is not centred, but 0.24 is inside the deadzone and reads as zero, which counts as
    // rest.
    EXPECT_EQ(Frame(), "Move:Canceled");
}

TEST_F(ActionTest, InitialStateCheckDecidesWhetherAHeldControlCountsOnEnable) {
    // The key must go down while the actions are off, so that enabling finds it already held.
    asset->Disable();
    keyboard.Press("f");
    StepFrames(1);
    asset->Enable();
    // Use is bound to the same key but has no initial state check, so it ignores a press that
    // began before it was enabled.
    EXPECT_EQ(Frame(), "Interact:Started Interact:Performed");
    keyboard.Release("f");
    // Use never started, so it has nothing to cancel. Only the fresh press below starts both.
    EXPECT_EQ(Frame(), "Interact:Canceled");
    keyboard.Press("f");
    EXPECT_EQ(Frame(), "Interact:Started Interact:Performed Use:Started Use:Performed");
}

TEST_F(ActionTest, DisablingAMapCancelsItsActionsInProgressAtOnce) {
    keyboard.Press("space");
    gamepad.SetLeftStick({0.0f, 1.0f});
    EXPECT_EQ(Frame(), "Fire:Started Fire:Performed Move:Started Move:Performed");
    asset->FindActionMap("Play")->Disable();
    // Read without stepping a frame: the cancellations come from within the Disable call.
    EXPECT_EQ(Take(), "Fire:Canceled Move:Canceled");
    EXPECT_EQ(Action("Fire").phase(), InputActionPhase::Disabled);
    EXPECT_EQ(Action("Move").ReadValue<Vector2>(), Vector2(0, 0));
    // Both controls are still held, yet a disabled map reports nothing.
    EXPECT_EQ(Frame(), "");

    // Back on with both still held: only the action with an initial state check picks its control up.
    asset->FindActionMap("Play")->Enable();
    EXPECT_EQ(Frame(), "Move:Started Move:Performed");
}

TEST_F(ActionTest, ACallbackThatSwitchesItsMapOffEndsTheActionsUpdate) {
    // Runs after the recorder's own callback, so Started is logged before the map goes off. The
    // cancellation then happens inside this callback, and Performed must not follow.
    Action("Fire").started.Add([&](const InputAction::CallbackContext&) { asset->FindActionMap("Play")->Disable(); });
    asset->FindActionMap("Menu")->Enable();
    keyboard.Press("space");
    keyboard.Press("escape");
    // Back belongs to the other map and still gets its press in the same frame. Its binding names
    // the Cancel usage on any device, which the escape key answers.
    EXPECT_EQ(Frame(), "Fire:Started Fire:Canceled Back:Started Back:Performed");
}

TEST_F(ActionTest, AFailingCallbackIsLoggedAndTheOtherActionsGoOn) {
    Action("Fire").performed.Add([](const InputAction::CallbackContext&) { throw std::runtime_error("boom"); });
    keyboard.Press("space");
    gamepad.SetRightStick({1.0f, 0.0f});
    // The exception must not leave the update, or Look, which comes later in the same frame, would
    // be lost.
    EXPECT_EQ(Frame(), "Fire:Started Fire:Performed Look:Started Look:Performed");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(ActionTest, ContextsAndActionsReadTheirValueTyped) {
    Vector2 seen;
    Action("Look").performed.Add([&](const InputAction::CallbackContext& c) { seen = c.ReadValue<Vector2>(); });
    // Starts at a value the callback cannot deliver, so the zero expected later proves that the
    // callback ran.
    float cancelled = -1;
    Action("Fire").canceled.Add([&](const InputAction::CallbackContext& c) { cancelled = c.ReadValue<float>(); });
    gamepad.SetRightStick({0.25f, 0.5f});
    keyboard.Press("space");
    StepFrames(1);
    // Look has no processors, so the stick's value arrives as it was set.
    EXPECT_EQ(seen, Vector2(0.25f, 0.5f));
    EXPECT_FLOAT_EQ(Action("Fire").ReadValue<float>(), 1.0f);
    EXPECT_TRUE(Action("Fire").IsPressed());
    EXPECT_TRUE(Action("Fire").WasPressedThisFrame());
    // A value is read only as the type the action holds; asking for another throws and does not
    // convert.
    EXPECT_THROW(Action("Look").ReadValue<float>(), std::invalid_argument);
    EXPECT_THROW(Action("Fire").ReadValue<Vector2>(), std::invalid_argument);
    keyboard.Release("space");
    StepFrames(1);
    EXPECT_EQ(cancelled, 0.0f);
    // The edge queries hold for one frame only: the press of the frame before is gone and the
    // release has taken its place.
    EXPECT_FALSE(Action("Fire").WasPressedThisFrame());
    EXPECT_TRUE(Action("Fire").WasReleasedThisFrame());
}

TEST_F(ActionTest, DevicesAddedOrRemovedLaterAreBoundAndLetGo) {
    // The map is already enabled, so the new device's controls have to join the existing bindings
    // without enabling it again.
    engine::Gamepad& second = input.AddDevice<engine::Gamepad>();
    second.SetRightStick({0.0f, 1.0f});
    EXPECT_EQ(Frame(), "Look:Started Look:Performed");
    EXPECT_EQ(Action("Look").activeControl(), &second.GetControl("rightStick"));
    // Removed while its stick is still deflected: the action loses the control that drives it and
    // must cancel, not stay started.
    input.RemoveDevice(second);
    EXPECT_EQ(Frame(), "Look:Canceled");
    // The first gamepad's stick is the only control left, with no pointer to the removed device
    // behind it.
    EXPECT_EQ(Action("Look").controls(), std::vector<engine::InputControl*>{&gamepad.GetControl("rightStick")});
}

TEST_F(ActionTest, ABindingMaskKeepsOnlyTheBindingsOfItsGroup) {
    // Space and w are bound under KeyboardAndMouse, so both presses go unheard; the mask also
    // reaches the single parts of a composite.
    asset->SetBindingMask(engine::InputBinding::MaskByGroup("Gamepad"));
    keyboard.Press("space");
    keyboard.Press("w");
    EXPECT_EQ(Frame(), "");
    gamepad.Press("buttonSouth");
    EXPECT_EQ(Frame(), "Fire:Started Fire:Performed");

    InputAction* action = nullptr;
    // Indices start at 0, and the first match wins: b2 is the second binding and the first in the
    // Gamepad group.
    EXPECT_EQ(asset->FindBinding(engine::InputBinding::MaskByGroup("Gamepad"), action), 1);
    EXPECT_EQ(action, &Action("Fire"));
    engine::InputBinding byPath;
    byPath.path = "<mouse>/POSITION";
    // Paths are compared without regard to case. The match is b13, at index 12.
    EXPECT_EQ(asset->FindBinding(byPath, action), 12);
    EXPECT_EQ(action, &Action("Point"));
    byPath.path = "<Mouse>/nowhere";
    EXPECT_EQ(asset->FindBinding(byPath, action), -1);
    // A failed search also clears the action, so the result of the search before does not linger.
    EXPECT_EQ(action, nullptr);
}

// A stateful processor: it gives the value it was handed on its previous read.
class PreviousProcessor : public engine::InputProcessorOf<float> {
public:
    // Stores the new value and hands back the stored one, so the first read gives 0 and each later
    // read is one behind.
    float Process(float value, const engine::InputControl*) override { return std::exchange(last_, value); }

private:
    float last_ = 0.0f;
};

TEST_F(ActionTest, EachBindingGetsItsOwnProcessorInstance) {
    // The name is the one both bindings below use in their processors text.
    input.processors().Register<PreviousProcessor>("Previous");
    auto own = engine::InputActionAsset::FromJson(R"json({"name": "Own", "maps": [{"name": "M", "actions": [
        {"name": "Level", "type": "Value", "initialStateCheck": true}], "bindings": [
        {"path": "<Gamepad>/leftTrigger", "action": "Level", "processors": "Previous"},
        {"path": "<Gamepad>/rightTrigger", "action": "Level", "processors": "Previous"}]}]})json",
                                                  "own document");
    own->Enable();
    // Lets both bindings be read once with the triggers at rest, before the left one moves.
    StepFrames(1);
    gamepad.SetLeftTrigger(0.8f);
    // The processor runs one read behind, so the value just set needs a second frame to come out.
    StepFrames(2);
    // A shared instance would hand the left trigger's reading on to the right trigger's binding.
    InputAction& level = *own->FindAction("Level");
    EXPECT_FLOAT_EQ(level.ReadValue<float>(), 0.8f);
    EXPECT_EQ(level.activeControl(), &gamepad.GetControl("leftTrigger"));
}

TEST_F(ActionTest, ActionsAndMapsAreFoundByNameOrIdWithOrWithoutThrowing) {
    // Names match without regard to case, and ids are accepted in the same call.
    EXPECT_EQ(asset->FindAction("fire"), &Action("Fire"));
    EXPECT_EQ(asset->FindAction("act-fire"), &Action("Fire"));
    // A map name before the slash limits the search to that map, so Back is found under Menu but
    // not under Play.
    EXPECT_EQ(asset->FindAction("Menu/Back"), &Action("Back"));
    EXPECT_EQ(asset->FindAction("Play/Back"), nullptr);
    EXPECT_EQ(asset->FindAction("Jump"), nullptr);
    EXPECT_THROW(asset->FindAction("Jump", true), std::invalid_argument);
    EXPECT_THROW(asset->FindActionMap("Nowhere", true), std::invalid_argument);
    EXPECT_EQ(asset->FindActionMap("map-menu"), asset->actionMaps()[1].get());
    EXPECT_TRUE(asset->Contains(Action("Back")));
    // Nine actions in Play and one in Menu. The bindings are 19 and 1, with the composite and each
    // of its parts counted separately.
    EXPECT_EQ(asset->actions().size(), 10u);
    EXPECT_EQ(asset->bindings().size(), 20u);
}

TEST_F(ActionTest, SchemesAreFoundByNameAndReportedForTheLastDeviceUsed) {
    EXPECT_EQ(asset->FindControlSchemeIndex("Gamepad"), 1);
    EXPECT_EQ(asset->FindControlSchemeIndex("Touch"), -1);
    // Dereferences the last used device, so it may be called only after some device has had input.
    auto schemeOfLastUsed = [&] {
        const engine::InputControlScheme* scheme = asset->FindControlSchemeForDevice(*input.lastUsedDevice());
        return scheme != nullptr ? scheme->name : std::string("none");
    };
    gamepad.SetLeftStick({0.5f, 0.5f});
    StepFrames(1);
    EXPECT_EQ(schemeOfLastUsed(), "Gamepad");
    mouse.SetPosition({100, 100});
    StepFrames(1);
    // A scheme fits when the device is one of those it lists; the mouse alone is enough, without
    // the keyboard.
    EXPECT_EQ(schemeOfLastUsed(), "KeyboardAndMouse");
    touchscreen.BeginTouch(1, {1, 1});
    StepFrames(1);
    // No scheme in the document lists a touchscreen, so the lookup gives null although the device
    // has become the last one used.
    EXPECT_EQ(schemeOfLastUsed(), "none");
}

}  // namespace
