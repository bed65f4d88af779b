/*
 * Records everything that happens in one game frame and compares it with the full expected order
 * of steps, systems and callbacks. Probe behaviours, routines and the app's frame trace all write
 * to one shared journal, so their entries interleave just as they ran. The fixture brings up the
 * scheduled systems and two scenes, and the test then arranges work for nearly every step, clears
 * the journal and ticks once. Whatever the setup writes must be cleared before the tick, or it
 * would show up in the comparison.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameSchedule.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/particles/ParticleSystemUpdater.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/timeline/SequencerSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestClasses.h"

namespace {

using engine::GameObject;
using Entries = std::vector<std::string>;

// It is global because behaviours, routines and the trace callback have no other object in common.
// The fixture clears it so that no test sees another's entries.
Entries journal;

void Note(std::string entry) { journal.push_back(std::move(entry)); }

// Notes each callback under its object's name, so several probes can be told apart in one journal.
class Probe : public engine::Behaviour {
public:
    void Awake() override { Note(name() + ".Awake"); }
    void Start() override { Note(name() + ".Start"); }
    void FixedUpdate() override { Note(name() + ".FixedUpdate"); }
    // The frame time is noted with three decimals, so the journal also proves that a long frame
    // was cut down: 1/3 s appears as 0.333.
    void Update() override { Note(fmt::format("{}.Update dt={:.3f}", name(), engine::Time::deltaTime())); }
    void LateUpdate() override { Note(name() + ".LateUpdate"); }
    void OnTriggerEnter(engine::Collider& other) override { Note(name() + ".OnTriggerEnter " + other.name()); }
    void OnDestroy() override { Note(name() + ".OnDestroy"); }
};

// A second copy of a scene singleton: it destroys itself while its scene activates.
class Duplicate : public engine::Behaviour {
public:
    // The destroy is requested while the new scene is still activating, which tests that such a
    // request is carried out within the same frame.
    void Awake() override { Destroy(gameObject()); }
    void OnDestroy() override { Note("Duplicate.OnDestroy"); }
};

// Created by class name from the controller's JSON, which is why it needs Reflect and a
// registration, unlike the probes that are added directly in code.
class StateProbe : public engine::StateMachineBehaviour {
public:
    static void Reflect(engine::Fields<StateProbe>& fields) { fields.Base<engine::StateMachineBehaviour>(); }
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { Note("OnStateEnter"); }
};

// Being a namespace-scope object, this is constructed before main runs the tests, so the class is
// set up for registration before a controller names it.
const gloam::testing::TestClasses registered([] { GLOAM_REGISTER_RECORD(StateProbe); });

// Even a wait of zero seconds suspends the routine. It goes on in the Routines step, after Update
// and before Animation.
engine::Routine NextFrame() {
    co_await engine::WaitForSeconds{0};
    Note("routine resumed");
}

// Resumes in the EndOfFrame step, after every LateUpdate but before the deferred destroys.
engine::Routine AtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    Note("end-of-frame routine resumed");
}

class FrameScheduleTest : public gloam::testing::SceneFixture {
protected:
    // The systems are requested one by one so that each exists and takes part in the frame. A
    // system missing from this list would leave no entry in the trace.
    FrameScheduleTest() {
        journal.clear();
        // Every engine system in the schedule.
        app().GetService<engine::InputSystem>();
        app().GetService<engine::EventSystem>();
        app().GetService<engine::PhysicsWorld>();
        app().GetService<engine::Resources>();
        app().GetService<engine::NavMeshSystem>();
        app().GetService<engine::TweenSystem>();
        app().GetService<engine::SequencerSystem>();
        app().GetService<engine::AudioSystem>();
        app().GetService<engine::AnimatorSystem>();
        app().GetService<engine::ParticleSystemUpdater>();
        app().GetService<engine::CanvasRegistry>();
        scenes().Register(0, "First", [](engine::Scene&) {});
        // The builder runs only when the scene activates, so its objects' entries show where
        // activation falls in the frame.
        scenes().Register(1, "Second", [](engine::Scene&) {
            GameObject::Create("Next").AddComponent<Probe>();
            GameObject::Create("Copy").AddComponent<Duplicate>();
        });
        // The first scene is loaded at once, so the test's objects have a scene to leave when the
        // second one arrives.
        scenes().LoadNow(0);
    }

    // Step and system names go in brackets, which keeps them apart from the callbacks' entries.
    void StartTrace() {
        app().SetFrameTrace([](std::string_view name) { Note("[" + std::string(name) + "]"); });
    }
};

TEST_F(FrameScheduleTest, OneFrameRunsEveryStepAndSystemInTheDeclaredOrder) {
    engine::Time::SetFixedDeltaTime(0.2f);
    GameObject& zone = Create("Zone");
    zone.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    GameObject& mover = Create("Mover");
    // The mover starts outside the zone, so the first step passes without contact. Moving it to
    // the origin later makes the trigger's enter event fall into the recorded frame.
    mover.transform().SetPosition({5, 0, 0});
    mover.AddComponent<engine::Rigidbody>();
    mover.AddComponent<engine::SphereCollider>();
    StepFrames(1);

    // What the recorded frame meets: a new behaviour, a trigger contact, an animator entering its state,
    // both kinds of waiting routine, a deferred destroy and a scene waiting to activate.
    mover.transform().SetPosition({0, 0, 0});
    GameObject& probe = Create("Probe");
    probe.AddComponent<Probe>();
    // The zone gets its probe after Probe has its own. The callbacks run in the order the
    // behaviours were added, which is why Probe comes before Zone and Doomed below.
    zone.AddComponent<Probe>();
    auto& animator = probe.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(engine::AnimatorControllerLoader::Parse(
        nlohmann::json::parse(R"({"layers": [{"name": "Base", "states": [{"name": "S",
                                   "behaviours": [{"class": "StateProbe"}]}]}]})"),
        "Probe.json", "Probe"));
    // Both routines start here, run up to their first wait and go on during the recorded frame.
    probe.GetComponent<Probe>()->StartRoutine(NextFrame());
    probe.GetComponent<Probe>()->StartRoutine(AtEndOfFrame());
    GameObject& doomed = Create("Doomed");
    doomed.AddComponent<Probe>();
    // The destroy is only noted here. Doomed still gets Start, FixedUpdate, Update and LateUpdate,
    // and goes in the Destroys step.
    engine::Object::Destroy(doomed);
    // The switch waits for the SceneActivation step, so the current scene's objects live through
    // the whole frame first.
    scenes().LoadScene(1);
    // Adding the probes has already written their Awake entries, which do not belong to the
    // recorded frame.
    journal.clear();
    StartTrace();

    // Longer than maximumDeltaTime (1/3 s): the frame counts as 1/3 s, one fixed step of 0.2 s.
    app().Tick(0.5f);

    // The tail shows the scene change: the old scene's objects are destroyed before the new ones
    // awake, and Next has no Start entry because the Start step of this frame is over. Duplicate's
    // destroy does not wait for another frame. FixedUpdate comes before PhysicsWorld, so the
    // trigger is reported after the fixed callbacks and before Update.
    EXPECT_EQ(journal, (Entries{
                           "[Time]",
                           "[Input]",
                           "[InputSystem]",
                           "[EventSystem]",
                           "[Start]",
                           "Probe.Start",
                           "Zone.Start",
                           "Doomed.Start",
                           "[FixedSteps]",
                           "Probe.FixedUpdate",
                           "Zone.FixedUpdate",
                           "Doomed.FixedUpdate",
                           "[PhysicsWorld]",
                           "Zone.OnTriggerEnter Mover",
                           "[Update]",
                           "Probe.Update dt=0.333",
                           "Zone.Update dt=0.333",
                           "Doomed.Update dt=0.333",
                           "[Resources]",
                           "[NavMeshSystem]",
                           "[TweenSystem]",
                           "[SequencerSystem]",
                           "[AudioSystem]",
                           "[Routines]",
                           "routine resumed",
                           "[Animation]",
                           "[AnimatorSystem]",
                           "OnStateEnter",
                           "[LateUpdate]",
                           "Probe.LateUpdate",
                           "Zone.LateUpdate",
                           "Doomed.LateUpdate",
                           "[ParticleSystemUpdater]",
                           "[EndOfFrame]",
                           "end-of-frame routine resumed",
                           "[CanvasRegistry]",
                           "[Destroys]",
                           "Doomed.OnDestroy",
                           "[SceneActivation]",
                           "Zone.OnDestroy",
                           "Probe.OnDestroy",
                           "Next.Awake",
                           "Duplicate.OnDestroy",
                       }));
    // A system added to the schedule joins this frame too.
    for (const engine::FrameSlot& slot : engine::kFrameSystems) {
        // The lookup goes by the name in each slot, so a system newly added to the schedule fails
        // here until the fixture requests it and it runs.
        EXPECT_NE(std::find(journal.begin(), journal.end(), "[" + std::string(slot.system) + "]"), journal.end())
            << slot.system << " did not run";
    }
}

}  // namespace
