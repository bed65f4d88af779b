/*
 * These tests fix when trigger messages are sent, to whom and in what order. Recorder components
 * turn each message into a line of text in one shared list. A test builds overlapping or separate
 * objects, steps frames, then takes the list and compares it with the exact sequence expected.
 * Changes to transforms, colliders and bodies produce no message by themselves; the next physics
 * step compares the contacts and reports enter, stay or exit.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vector3;
using Events = std::vector<std::string>;

// Shared by all recorders, because the components are created by the engine and hold no link to
// the running test. The order of the entries is the order in which the handlers were called.
Events events;

// Gives names such as "Mover.sphere", so that two colliders on one object can be told apart. Box
// is the fallback for anything that is neither a sphere nor a controller.
std::string Label(const Collider& collider) {
    const char* kind = dynamic_cast<const engine::SphereCollider*>(&collider) ? "sphere" : "box";
    if (dynamic_cast<const engine::CharacterController*>(&collider)) kind = "controller";
    return collider.name() + "." + kind;
}

// Writes the listener's object first, then the event, then the other collider, as in "Zone enter
// Mover.sphere".
class Recorder : public engine::Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* kind, Collider& other) { events.push_back(name() + " " + kind + " " + Label(other)); }
};

// Hears only contacts that begin.
class EnterRecorder : public engine::Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { events.push_back(name() + " enter " + Label(other)); }
};

// Tests what a failing handler does to the other listeners of the same contact.
class Thrower : public engine::Behaviour {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("trap sprung"); }
};

// Switches the entering collider off from inside its own enter message.
class Repeller : public engine::Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

class TriggerContactTest : public gloam::testing::PhysicsFixture {
protected:
    // The list outlives a single test, so entries left by an earlier one must be dropped before
    // this one starts.
    TriggerContactTest() { events.clear(); }

    // Hands over the entries and leaves the list empty, so each check covers only what happened
    // since the previous Take.
    Events Take() { return std::exchange(events, {}); }

    // A static trigger box of size 2 at the origin.
    GameObject& Zone(std::string name = "Zone", Vector3 position = Vector3::zero()) {
        GameObject& zone = Place(std::move(name), position);
        AddBox(zone, {2, 2, 2}).SetIsTrigger(true);
        zone.AddComponent<Recorder>();
        return zone;
    }

    // A kinematic body with a sphere of radius 0.5.
    GameObject& Mover(std::string name = "Mover", Vector3 position = {5, 0, 0}) {
        GameObject& mover = Place(std::move(name), position);
        mover.AddComponent<engine::Rigidbody>();
        AddSphere(mover, 0.5f);
        mover.AddComponent<Recorder>();
        return mover;
    }

    // Only the transform changes here. Messages wait for the next step.
    void MoveTo(GameObject& object, Vector3 position) { object.transform().SetPosition(position); }
};

TEST_F(TriggerContactTest, EnterThenStayEachLaterStepThenExit) {
    Zone();
    GameObject& mover = Mover();
    StepFrames(1);
    EXPECT_EQ(Take(), Events{});

    // The sphere now reaches x = 1.4 - 0.5 = 0.9, inside the zone's face at x = 1.
    MoveTo(mover, {1.4f, 0, 0});
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Zone enter Mover.sphere", "Mover enter Zone.box"}));
    MoveTo(mover, {1.5f, 0, 0});  // touching the face exactly still counts
    // Two steps give two rounds of stay. In each round the zone is told first, since its collider
    // was made first.
    StepFrames(2);
    EXPECT_EQ(Take(), (Events{"Zone stay Mover.sphere", "Mover stay Zone.box", "Zone stay Mover.sphere",
                              "Mover stay Zone.box"}));
    MoveTo(mover, {1.501f, 0, 0});
    // The second step adds nothing, because an exit is sent once.
    StepFrames(2);
    EXPECT_EQ(Take(), (Events{"Zone exit Mover.sphere", "Mover exit Zone.box"}));
}

// How a collider gets its motion: none, a Rigidbody on its own object, a Rigidbody on the parent,
// or a CharacterController, which serves as the collider itself.
enum class Mount { Static, Body, BodyOnParent, Controller };

struct Side {
    bool trigger;
    Mount mount;
};

// Two sides that always overlap, and whether that overlap is expected to produce messages.
struct PairCase {
    const char* name;
    Side a;
    Side b;
    bool messages;
};

const PairCase kPairCases[] = {
    {"trigger and static collider", {true, Mount::Static}, {false, Mount::Static}, false},
    {"trigger and collider with a body", {true, Mount::Static}, {false, Mount::Body}, true},
    {"trigger and trigger with a body", {true, Mount::Static}, {true, Mount::Body}, true},
    {"trigger with a body and static collider", {true, Mount::Body}, {false, Mount::Static}, true},
    {"two solid bodies", {false, Mount::Body}, {false, Mount::Body}, false},
    {"trigger and character controller", {true, Mount::Static}, {false, Mount::Controller}, true},
    {"trigger and collider under a body", {true, Mount::Static}, {false, Mount::BodyOnParent}, true},
};

TEST_F(TriggerContactTest, OnlyContactsWithATriggerAndAMovingBodyCount) {
    for (const PairCase& c : kPairCases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> made;
        // Builds one side of the pair and returns its label for the expected messages. It also
        // notes the top object for switching off later.
        auto build = [&](const char* name, Side side, Vector3 at) {
            GameObject* holder = &Place(name, at);
            // Stored before holder may move on to a child. Switching off the top object then takes
            // the child along.
            made.push_back(holder);
            if (side.mount == Mount::BodyOnParent) {
                holder->AddComponent<engine::Rigidbody>();
                // The child carries the same name as its parent, so labels look the same for every
                // mount.
                holder = &GameObject::Create(name, holder->transform());
            }
            if (side.mount == Mount::Body) holder->AddComponent<engine::Rigidbody>();
            Collider& collider = side.mount == Mount::Controller
                                     ? static_cast<Collider&>(holder->AddComponent<engine::CharacterController>())
                                     : AddSphere(*holder, 0.5f);
            collider.SetIsTrigger(side.trigger);
            holder->AddComponent<Recorder>();
            return Label(collider);
        };
        std::string a = build("A", c.a, Vector3::zero());
        // The centres are 0.5 apart and each radius is 0.5, so the shapes overlap in every row.
        // Only triggers and bodies can decide the outcome.
        std::string b = build("B", c.b, {0.5f, 0, 0});
        StepFrames(1);
        Events expected = c.messages ? Events{"A enter " + b, "B enter " + a} : Events{};
        EXPECT_EQ(Take(), expected);
        // Switching off sends no exit, as the check after the step confirms, so the next row
        // starts with an empty list and without these colliders.
        for (GameObject* object : made) object->SetActive(false);
        StepFrames(1);
        EXPECT_EQ(Take(), Events{});
    }
}

TEST_F(TriggerContactTest, ARigidbodyAddedOrRemovedLaterCountsFromTheNextStep) {
    Zone();
    GameObject& crate = Place("Crate", {1, 0, 0});
    AddSphere(crate, 0.5f);
    StepFrames(1);
    EXPECT_EQ(Take(), Events{});
    auto& body = crate.AddComponent<engine::Rigidbody>();
    StepFrames(1);
    // Only Zone appears, because Crate has no recorder.
    EXPECT_EQ(Take(), Events{"Zone enter Crate.sphere"});
    // The body lasts until the frame ends. The first step still sees it and sends a stay; the
    // second finds a pair with no moving side and sends an exit, although Crate never moved.
    engine::Object::Destroy(body);
    StepFrames(2);
    EXPECT_EQ(Take(), (Events{"Zone stay Crate.sphere", "Zone exit Crate.sphere"}));
}

// A trigger, a solid box and a child's sphere all overlap at the origin, and there is a body.
// Messages would be due if the colliders did not belong to the same body.
TEST_F(TriggerContactTest, CollidersOfOneObjectOrOneBodyNeverTouchEachOther) {
    GameObject& body = Place("Body", Vector3::zero());
    body.AddComponent<engine::Rigidbody>();
    body.AddComponent<Recorder>();
    AddSphere(body, 1).SetIsTrigger(true);
    AddBox(body, {1, 1, 1});
    GameObject& part = GameObject::Create("Part", body.transform());
    part.AddComponent<Recorder>();
    AddSphere(part, 0.5f);
    StepFrames(2);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(TriggerContactTest, SwitchingOffInsideSendsNoExitAndSwitchingOnEntersAgain) {
    Zone();
    GameObject& mover = Mover("Mover", {1, 0, 0});
    Collider& sphere = *mover.GetComponent<Collider>();
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Zone enter Mover.sphere", "Mover enter Zone.box"}));

    sphere.SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(Take(), Events{});
    // The sphere has not moved, yet the contact starts over with an enter rather than going on
    // with a stay.
    sphere.SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Zone enter Mover.sphere", "Mover enter Zone.box"}));

    mover.SetActive(false);
    StepFrames(2);
    EXPECT_EQ(Take(), Events{});
    mover.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Zone enter Mover.sphere", "Mover enter Zone.box"}));

    // Off and on again before a step is a new contact as well.
    sphere.SetEnabled(false);
    sphere.SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Zone enter Mover.sphere", "Mover enter Zone.box"}));

    // Leaving while switched off is silent too.
    sphere.SetEnabled(false);
    MoveTo(mover, {9, 0, 0});
    // This step runs while the sphere is off and outside. When it is switched on again there is no
    // old contact left to end.
    StepFrames(1);
    sphere.SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(TriggerContactTest, DestroyedInsideSendsNoExit) {
    Zone();
    GameObject& mover = Mover("Mover", {1, 0, 0});
    StepFrames(1);
    Take();
    engine::Object::Destroy(mover);
    StepFrames(1);  // still there during this frame's step
    EXPECT_EQ(Take(), (Events{"Zone stay Mover.sphere", "Mover stay Zone.box"}));
    StepFrames(2);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(TriggerContactTest, TeleportIsSeenAtTheNextStepWithExitsFirst) {
    // Far is made first, so only the exits-first rule puts Near's exit before Far's enter.
    Zone("Far", {100, 0, 0});
    Zone("Near");
    GameObject& mover = Mover("Mover", {0.5f, 0, 0});
    StepFrames(1);
    Take();
    // From x = 0.5 to 100.5 in one move: one step has to end the contact with Near and begin the
    // one with Far.
    MoveTo(mover, {100.5f, 0, 0});
    EXPECT_EQ(Take(), Events{});
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Near exit Mover.sphere", "Mover exit Near.box", "Far enter Mover.sphere",
                              "Mover enter Far.box"}));
    // A parent's move carries its children's colliders along.
    GameObject& rig = Place("Rig", {100, 0, 0});
    // Mover keeps its world position of 100.5 when it is attached, which puts it 0.5 from Rig.
    // Moving Rig from 100 to 0 therefore brings it to x = 0.5, inside Near, without touching its
    // own transform.
    mover.transform().SetParent(rig.transform());
    rig.transform().SetPosition(Vector3::zero());
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Far exit Mover.sphere", "Mover exit Far.box", "Near enter Mover.sphere",
                              "Mover enter Near.box"}));
}

TEST_F(TriggerContactTest, TwoCollidersOnOneObjectMakeTwoContactsInCreationOrder) {
    // Zone's collider is the oldest, so it is told first in each of the three pairs below. Late
    // and Twin start at x = 9, clear of the zone.
    Zone();
    GameObject& late = Mover("Late", {9, 0, 0});
    GameObject& twin = Mover("Twin", {9, 0, 0});
    AddBox(twin, {0.5f, 0.5f, 0.5f});
    StepFrames(1);
    // Both arrive in one step; pairs go by the colliders' creation, not by name or arrival.
    MoveTo(twin, {0.5f, 0, 0});
    MoveTo(late, {-0.5f, 0, 0});
    StepFrames(1);
    // The spheres at -0.5 and 0.5 also touch each other, but both are solid, so that pair sends
    // nothing.
    EXPECT_EQ(Take(), (Events{"Zone enter Late.sphere", "Late enter Zone.box", "Zone enter Twin.sphere",
                              "Twin enter Zone.box", "Zone enter Twin.box", "Twin enter Zone.box"}));
}

TEST_F(TriggerContactTest, DisabledBehavioursHearAndAThrowingHandlerStopsOnlyItself) {
    GameObject& zone = Place("Zone", Vector3::zero());
    AddBox(zone, {2, 2, 2}).SetIsTrigger(true);
    // Added before the recorder, so that the exception comes first. The recorder on the same
    // object and the one on Mover must still get their messages.
    zone.AddComponent<Thrower>();
    // Being disabled does not keep a behaviour from hearing trigger messages.
    zone.AddComponent<Recorder>().SetEnabled(false);
    Mover("Mover", {1, 0, 0});
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Zone enter Mover.sphere", "Mover enter Zone.box"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "trap sprung"));
}

TEST_F(TriggerContactTest, AHandlerSwitchingTheOtherColliderOffEndsThatContact) {
    GameObject& zone = Zone();
    // Added after Zone's own recorder, which therefore notes the enter before the sphere is
    // switched off. Mover's half of the message is then dropped, and neither stay nor exit
    // follows.
    zone.AddComponent<Repeller>();
    GameObject& mover = Mover("Mover", {1, 0, 0});
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Zone enter Mover.sphere"}));
    StepFrames(2);
    EXPECT_EQ(Take(), Events{});
    // Switching the sphere on makes a new contact, and the handler ends it again in the same way.
    mover.GetComponent<Collider>()->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Zone enter Mover.sphere"}));
}

TEST_F(TriggerContactTest, AGrowingRadiusReachesAtTheNextStep) {
    GameObject& magnet = Place("Magnet", Vector3::zero());
    auto& range = AddSphere(magnet, 1);
    range.SetIsTrigger(true);
    magnet.AddComponent<Recorder>();
    Mover("Mover", {3, 0, 0});
    StepFrames(1);
    // Mover's near side is at x = 3 - 0.5 = 2.5, so the new radius reaches it exactly, and
    // touching counts. The old radius of 1 left a gap of 1.5.
    range.SetRadius(2.5f);
    EXPECT_EQ(Take(), Events{});
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Magnet enter Mover.sphere", "Mover enter Magnet.sphere"}));
}

}  // namespace

namespace {

// Which recorder an object gets: none, one for enter alone, or one for enter, stay and exit.
enum class Hears { Nothing, Entering, Everything };

// The contact list covers two steps of overlap, the parting list the single step after moving
// away.
struct ListenCase {
    const char* name;
    Hears zone;
    Hears mover;
    bool moverIsTrigger;
    bool moverIsController;
    Events contact;
    Events parting;
};

const ListenCase kListenCases[] = {
    {"the trigger hears a character", Hears::Everything, Hears::Nothing, false, true,
     {"Zone enter Mover.controller", "Zone stay Mover.controller"}, {"Zone exit Mover.controller"}},
    {"a body hears a silent trigger", Hears::Nothing, Hears::Everything, false, false,
     {"Mover enter Zone.box", "Mover stay Zone.box"}, {"Mover exit Zone.box"}},
    {"a trigger hears a silent moving trigger", Hears::Everything, Hears::Nothing, true, false,
     {"Zone enter Mover.sphere", "Zone stay Mover.sphere"}, {"Zone exit Mover.sphere"}},
    {"a moving trigger hears a silent trigger enter", Hears::Nothing, Hears::Entering, true, false,
     {"Mover enter Zone.box"}, {}},
    {"nobody hears", Hears::Nothing, Hears::Nothing, true, false, {}, {}},
};

// A contact must be reported even if only one side has a handler, whichever side that is, and a
// missing handler must not disturb the other. The rows differ in who listens and in what kind of
// collider moves.
TEST_F(TriggerContactTest, AContactReportsWhenEitherSideHearsIt) {
    auto listen = [](GameObject& object, Hears hears) {
        if (hears == Hears::Entering) object.AddComponent<EnterRecorder>();
        if (hears == Hears::Everything) object.AddComponent<Recorder>();
    };
    for (const ListenCase& c : kListenCases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = Place("Zone", Vector3::zero());
        AddBox(zone, {2, 2, 2}).SetIsTrigger(true);
        listen(zone, c.zone);
        GameObject& mover = Place("Mover", {5, 0, 0});
        if (c.moverIsController) {
            mover.AddComponent<engine::CharacterController>();
        } else {
            mover.AddComponent<engine::Rigidbody>();
            AddSphere(mover, 0.5f).SetIsTrigger(c.moverIsTrigger);
        }
        listen(mover, c.mover);
        // This step runs with Mover at x = 5, outside the zone, so the two steps after the move
        // give exactly one enter and one stay.
        StepFrames(1);
        MoveTo(mover, {1, 0, 0});
        StepFrames(2);
        EXPECT_EQ(Take(), c.contact);
        MoveTo(mover, {5, 0, 0});
        StepFrames(1);
        EXPECT_EQ(Take(), c.parting);
        engine::Object::Destroy(zone);
        engine::Object::Destroy(mover);
        // Destruction takes effect at the end of a frame. Without this step the old pair would
        // still be present when the next row builds its own.
        StepFrames(1);
    }
}

TEST_F(TriggerContactTest, ATriggerSwitchedOnOrOffCountsFromTheNextStep) {
    GameObject& wall = Place("Wall", Vector3::zero());
    auto& box = AddBox(wall, {2, 2, 2});
    wall.AddComponent<Recorder>();
    Mover("Mover", {1, 0, 0});
    StepFrames(1);
    EXPECT_EQ(Take(), Events{});
    // Wall already overlaps a body, so the missing trigger was all that kept the pair silent.
    box.SetIsTrigger(true);
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Wall enter Mover.sphere", "Mover enter Wall.box"}));
    // The collider stays enabled and only stops being a trigger, which does send an exit.
    // Disabling it or its object sends none.
    box.SetIsTrigger(false);
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Wall exit Mover.sphere", "Mover exit Wall.box"}));
}

// A pooled object goes back and comes out again somewhere else, perhaps grown meanwhile.
TEST_F(TriggerContactTest, AnObjectSwitchedOffMovedAndSwitchedOnMeetsWhatIsThere) {
    Zone("Near");
    Zone("Far", {100, 0, 0});
    GameObject& mover = Mover("Mover", {0.5f, 0, 0});
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Near enter Mover.sphere", "Mover enter Near.box"}));
    mover.SetActive(false);
    // At x = 102 with a radius of 1.5 the sphere reaches 100.5, inside Far's face at 101. With the
    // old radius of 0.5 it would stop at 101.5 and miss, so both changes made while switched off
    // have to count.
    MoveTo(mover, {102, 0, 0});
    mover.GetComponent<engine::SphereCollider>()->SetRadius(1.5f);
    StepFrames(1);
    EXPECT_EQ(Take(), Events{});
    // Near gets no exit, since that contact ended silently when Mover was switched off. Far gets
    // an ordinary enter.
    mover.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"Far enter Mover.sphere", "Mover enter Far.box"}));
    mover.SetActive(false);
    engine::Object::Destroy(mover);
    StepFrames(2);
    EXPECT_EQ(Take(), Events{});
    // Far's box is the one hit. A sphere of radius 5 around x = 100 would also have found Mover at
    // 102 if it were still there.
    EXPECT_EQ(engine::Physics::OverlapSphere({100, 0, 0}, 5).size(), 1u);
}

}  // namespace
