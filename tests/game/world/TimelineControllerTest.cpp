/*
 * Runs cutscene controllers in a mobile level and checks the sequencer's state, the HUD, the
 * joystick, the logged warnings and the events sent. MakeCutscene builds a one-second cutscene and
 * leaves its sequencer in `director`; the listeners set up by the fixture compare that pointer
 * with the payload of what they hear and put the result in `events`. A cutscene therefore has to
 * be made before something plays. The controllers are driven by direct calls, by a table of
 * sequencer states, and by a hero walked into collision and tap regions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/timeline/Sequencer.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/foundation/EventManager.h"
#include "game/world/CollisionTriggerTimelineController.h"
#include "game/world/TimelineOnTapRegion.h"
#include "tests/game/input/InputHeroFixture.h"
#include "tests/game/world/RegionFixture.h"

namespace gloam::testing {
namespace {

using engine::Sequencer;
using engine::SequencerState;


// The hero on the touch joystick with the HUD canvas beside it, and cutscenes of one second whose
// controllers take the joystick and hide the HUD.
class TimelineControllerTest : public InputHeroFixture {
protected:
    TimelineControllerTest() {
        BuildLevel(GameplayType::MOBILE);
        hud = &Create("HUDCanvas");
        hud->tag = "PlayerCanvas";
        for (auto name : {EventManager::TimelineStarted, EventManager::TimelineStopped, EventManager::TimelinePaused}) {
            EventHandler handler([this, name](const EventParam& param) {
                // The payload is checked while the event is being sent: it has to carry this
                // test's sequencer, and its origin has to be the object the sequencer sits on. A
                // mismatch only changes the recorded text, so comparing `events` with a list of
                // plain names checks order and payload together.
                const auto* player = param.AdditionalParam().As<engine::Ref<engine::Component>>();
                const bool fromDirector = player != nullptr && player->Get() == director &&
                                          param.EventOrigin().Get() == &director->gameObject();
                events.push_back(std::string(name) + (fromDirector ? "" : " (wrong payload)"));
            });
            EventManager::StartListening(name, handler);
            // The handler is kept with its name because the destructor has to hand the same pair
            // back to StopListening.
            listeners.emplace_back(name, handler);
        }
    }

    // The handlers hold `this`, so they have to be unsubscribed before the fixture's members are
    // destroyed; an event sent later would otherwise write into a dead `events` list.
    ~TimelineControllerTest() override {
        for (auto& [name, handler] : listeners) EventManager::StopListening(name, handler);
    }

    // Made switched off so that the controller's creation step sees its sequencer.
    template <class Controller = TimelineController>
    Controller& MakeCutscene(std::function<void(Controller&)> configure = {}, engine::Vector3 at = {0, 0, 50}) {
        engine::GameObject& object = Create("Cutscene");
        object.SetActive(false);
        object.transform().SetPosition(at);
        director = &object.AddComponent<Sequencer>();
        director->clip = std::make_shared<engine::TimelineAsset>();
        director->clip->duration = 1.0f;
        auto& controller = object.AddComponent<Controller>();
        controller.timelineDirector = director;
        controller.disablePlayerInput = true;
        controller.hideUI = true;
        // The callback runs while the object is still switched off, so flags and regions it adds
        // are in place when the controller is created. After SetActive(true) they would come too
        // late for a check made at creation.
        if (configure) configure(controller);
        object.SetActive(true);
        StepFrames(1);
        return controller;
    }

    // The sequencer of the cutscene made last; null until MakeCutscene has run.
    Sequencer* director = nullptr;
    engine::GameObject* hud = nullptr;
    std::vector<std::string> events;
    std::vector<std::pair<std::string_view, EventHandler>> listeners;
};

TEST_F(TimelineControllerTest, ACutsceneHidesTheHudAndTakesTheJoystickUntilItEndsByItself) {
    TimelineController& controller = MakeCutscene();
    controller.Play();
    StepFrames(1);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    // The clip lasts 1.0 second and nobody calls Stop, so after 1.1 seconds the HUD and joystick
    // can have come back only because the controller noticed the end by itself.
    StepSeconds(1.1f);
    EXPECT_EQ(director->state(), SequencerState::Stopped);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(joystick->gameObject().activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"TimelineStarted", "TimelineStopped"}));
}

TEST_F(TimelineControllerTest, PausingGivesTheHudAndJoystickBackAndResumingTakesThemAgain) {
    TimelineController& controller = MakeCutscene();
    controller.Play();
    // 0.3 seconds is well inside the one-second clip, so Pause meets a sequencer that is still
    // playing.
    StepSeconds(0.3f);
    controller.Pause();
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(joystick->gameObject().activeSelf());
    controller.Resume();
    EXPECT_FALSE(hud->activeSelf());
    // Resuming has no event of its own: it is announced as a second TimelineStarted, and listeners
    // have to cope with two starts without a stop between them.
    EXPECT_EQ(events, (std::vector<std::string>{"TimelineStarted", "TimelinePaused", "TimelineStarted"}));
}

TEST_F(TimelineControllerTest, AControllerWithoutASequencerFailsWhenCreated) {
    engine::GameObject& object = Create("Broken");
    // The object is active here, so the component's creation step runs inside AddComponent and the
    // error is in the log before a frame has passed.
    object.AddComponent<TimelineController>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Playable director component not assigned!"));
    log.Clear();
}

// The guards: each operation in each state of the sequencer.
enum class Op { Play, Stop, Pause, Resume };
// One row of the guard table: the state the sequencer is put in, the operation called on the
// controller, the warning expected and the state afterwards. StopWhilePaused, for example, expects
// the "not playing" warning and a sequencer that stays paused.
struct GuardCase {
    const char* name;
    SequencerState before;
    Op op;
    const char* warning;  // empty: none
    SequencerState after;
};

class TimelineGuardTest : public TimelineControllerTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(TimelineGuardTest, EachOperationWarnsOrActsAsTheSequencersStateSays) {
    const GuardCase& row = GetParam();
    TimelineController& controller = MakeCutscene();
    // The starting state is set on the sequencer itself, so the controller's own guards play no
    // part in it. For a paused row both lines run, because a sequencer has to be playing before it
    // can be paused.
    if (row.before != SequencerState::Stopped) director->Play();
    if (row.before == SequencerState::Paused) director->Pause();
    // Clearing here leaves in the log just what the operation under test writes.
    log.Clear();
    switch (row.op) {
        case Op::Play: controller.Play(); break;
        case Op::Stop: controller.Stop(); break;
        case Op::Pause: controller.Pause(); break;
        case Op::Resume: controller.Resume(); break;
    }
    EXPECT_EQ(director->state(), row.after);
    // The text is turned into a std::string first, since comparing two `const char*` would compare
    // addresses and not characters.
    if (std::string(row.warning).empty()) {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    } else {
        // Comparing the whole list also fails when the right warning comes twice or comes with
        // another one.
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning), (std::vector<std::string>{row.warning}));
    }
}

constexpr const char* kAlready = "Timeline director already playing.";
constexpr const char* kNot = "Timeline director not playing.";
constexpr auto kStopped = SequencerState::Stopped;
constexpr auto kPlaying = SequencerState::Playing;
constexpr auto kPaused = SequencerState::Paused;

// A paused sequencer counts as not playing: Play and Resume both set it going without a warning,
// while Stop is refused and leaves it paused. The lambda makes the row's name part of the test's
// name, so names have to be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Guards, TimelineGuardTest,
    ::testing::Values(GuardCase{"PlayWhilePlaying", kPlaying, Op::Play, kAlready, kPlaying},
                      GuardCase{"StopWhilePlaying", kPlaying, Op::Stop, "", kStopped},
                      GuardCase{"PauseWhilePlaying", kPlaying, Op::Pause, "", kPaused},
                      GuardCase{"ResumeWhilePlaying", kPlaying, Op::Resume, kAlready, kPlaying},
                      GuardCase{"PlayWhileStopped", kStopped, Op::Play, "", kPlaying},
                      GuardCase{"StopWhileStopped", kStopped, Op::Stop, kNot, kStopped},
                      GuardCase{"PauseWhileStopped", kStopped, Op::Pause, kNot, kStopped},
                      GuardCase{"PlayWhilePaused", kPaused, Op::Play, "", kPlaying},
                      GuardCase{"StopWhilePaused", kPaused, Op::Stop, kNot, kPaused},
                      GuardCase{"ResumeWhilePaused", kPaused, Op::Resume, "", kPlaying}),
    [](const auto& info) { return std::string(info.param.name); });

class TimelineTriggerTest : public TimelineControllerTest {
protected:
    void GiveHeroABody() { GiveTriggerBody(hero->gameObject()); }

    // The hero is placed at the target at once; the two frames let the physics find the new
    // overlap and the region react to it.
    void Walk(engine::Vector3 to) {
        hero->transform().SetPosition(to);
        StepFrames(2);
    }
};

TEST_F(TimelineTriggerTest, ACollisionTriggerPlaysOnEntryWarnsOnASecondAndStopsOnExit) {
    GiveHeroABody();
    auto& controller = MakeCutscene<CollisionTriggerTimelineController>([](auto& trigger) {
        trigger.stopOnExit = true;
        // Ten seconds keep the clip from ending by itself between the walks, so a stopped
        // sequencer can only mean that the exit stopped it.
        trigger.timelineDirector->clip->duration = 10.0f;
        AddRegion<PlayerCharacterInteractableRegion>(trigger.gameObject());
    });
    Walk({0, 0, 50});
    EXPECT_TRUE(director->isPlaying());
    Walk({0, 0, 60});
    EXPECT_EQ(director->state(), SequencerState::Stopped);
    // With the flag off, the next entry starts the cutscene and leaving lets it run on. The entry
    // after that finds it still playing, which is the case the warning is for.
    controller.stopOnExit = false;
    Walk({0, 0, 50});
    Walk({0, 0, 60});
    log.Clear();
    Walk({0, 0, 50});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Timeline director already playing."));
    // The refused third entry adds no event, so the list ends with the second start.
    EXPECT_EQ(events, (std::vector<std::string>{"TimelineStarted", "TimelineStopped", "TimelineStarted"}));
}

TEST_F(TimelineTriggerTest, ContradictoryFlagsAreLoggedAndARetiringTriggerFiresOnce) {
    GiveHeroABody();
    auto& controller = MakeCutscene<CollisionTriggerTimelineController>([](auto& trigger) {
        trigger.disableColliderAfterTrigger = true;
        trigger.stopOnExit = true;
        AddRegion<PlayerCharacterInteractableRegion>(trigger.gameObject());
    });
    auto& region = *controller.template GetComponent<PlayerCharacterInteractableRegion>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Can't have timeline stop on exit and disable collider after trigger!"));
    // The contradiction is logged but does not switch the trigger off: one entry still plays the
    // cutscene and takes the region out of use.
    Walk({0, 0, 50});
    EXPECT_FALSE(region.isInteractable());
    EXPECT_TRUE(director->isPlaying());
    log.Clear();
}

TEST_F(TimelineTriggerTest, ATapRegionPlaysOnTheFirstTapInsideAndLeavingWithoutOneRestoresTaps) {
    GiveHeroABody();
    auto& controller = MakeCutscene();
    engine::GameObject& spot = Create("TapSpot");
    spot.transform().SetPosition({0, 0, 20});
    auto& region = AddRegion<TimelineOnTapRegion>(spot);
    auto& marker = spot.AddComponent<CountingMarker>();
    region.indicator = SerializableInterface<IRegionIndicator>(&spot);
    region.timelineController = &controller;
    StepFrames(1);

    Walk({0, 0, 20});
    EXPECT_TRUE(static_cast<bool>(touch->overrideTapCommand));
    // The first visit ends without a tap. The override has to be gone, or taps elsewhere would
    // still go to the region, and the region has to stay usable for the second visit.
    Walk({0, 0, 30});
    EXPECT_FALSE(static_cast<bool>(touch->overrideTapCommand));
    EXPECT_TRUE(region.isInteractable());
    EXPECT_EQ(director->state(), SequencerState::Stopped);

    Walk({0, 0, 20});
    // The first visit may already have stopped the marker, so the test looks for growth from here
    // and not for a fixed count.
    const int stopsBefore = marker.stops;
    touchscreen.BeginTouch(1, {400, 400});
    StepFrames(3);
    touchscreen.EndTouch(1);
    StepFrames(2);
    EXPECT_TRUE(director->isPlaying());
    EXPECT_FALSE(region.isInteractable());
    EXPECT_FALSE(static_cast<bool>(touch->overrideTapCommand));
    // The tap that started the cutscene is used up by the region, so none is left in the buffer
    // for the hero to act on later.
    EXPECT_EQ(touch->TapBuffer(), 0);
    EXPECT_GT(marker.stops, stopsBefore);
}

}  // namespace
}  // namespace gloam::testing
