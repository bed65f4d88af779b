/*
 * Pins down the rules of the static event bus: handlers run in the order they were added, a raise
 * keeps to the list it began with, an exception ends it, and destroyed listeners are passed over.
 * The first fixture brings its own bus, while the second leaves that to each test so that a
 * missing, destroyed or replaced bus can be tried. TriggerEvent calls its handlers before it
 * returns, so the tests compare what was recorded right after a raise, without stepping a frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/MissingReferenceError.h"
#include "game/foundation/EventManager.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::EventHandler;
using gloam::EventManager;
using gloam::EventParam;

// The payload test expects the text LevelStarted for this name, so another constant here would
// break it.
constexpr std::string_view kName = EventManager::LevelStarted;

// A listening component; its handlers are bound methods, as the game's are.
class Listener : public engine::Behaviour {
public:
    // Points at the fixture's list and is not owned; it must be set before the first raise reaches
    // Heard.
    std::vector<std::string>* calls = nullptr;
    std::string id;

    void Heard(const EventParam&) { calls->push_back(id); }
    void Other(const EventParam&) { calls->push_back(id + " other"); }
    // Builds a new handler at each call. Stopping works with such a copy because handlers bound to
    // the same object and method count as equal.
    EventHandler HeardHandler() { return EventHandler::Bind(*this, &Listener::Heard); }
};

class EventManagerTest : public gloam::testing::SceneFixture {
protected:
    // Created with the fixture because StartListening throws when there is no bus.
    EventManager& bus = Create("Bus").AddComponent<EventManager>();
    std::vector<std::string> calls;

    Listener& MakeListener(std::string id) {
        // The id is copied here and moved only two lines below; moving it here would leave the
        // listener without its id.
        auto& listener = Create(id).AddComponent<Listener>();
        listener.calls = &calls;
        listener.id = std::move(id);
        return listener;
    }
    // A test that wants to remove such a handler keeps the returned object and passes that same
    // one to StopListening.
    EventHandler Logs(std::string text) {
        return [this, text](const EventParam&) { calls.push_back(text); };
    }
    void Raise() { EventManager::TriggerEvent(kName, EventParam::Empty()); }
};

TEST_F(EventManagerTest, DuplicatesRunOncePerRegistrationAndStoppingRemovesTheLast) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    EventManager::StartListening(kName, a.HeardHandler());
    EventManager::StartListening(kName, b.HeardHandler());
    EventManager::StartListening(kName, a.HeardHandler());
    Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    calls.clear();
    // The list is a, b, a. Taking out the last match leaves a, b, whereas taking out the first
    // would leave b, a.
    EventManager::StopListening(kName, a.HeardHandler());  // a fresh binding of the same method
    Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    calls.clear();
    // Stopping a handler that is not in the list does no harm, and the two real stops after it
    // still empty the list.
    EventManager::StopListening(kName, EventHandler::Bind(a, &Listener::Other));  // never added
    EventManager::StopListening(kName, EventHandler::Bind(b, &Listener::Heard));
    EventManager::StopListening(kName, a.HeardHandler());
    Raise();
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, ARaiseRunsOverTheListAsItStoodWhenItBegan) {
    EventHandler late = Logs("late");
    EventHandler added = Logs("added");
    // Both changes are made while the raise is under way: late is removed but still runs this
    // time, and added has to wait for the next raise. The handlers are captured by reference, so
    // they must outlive both raises.
    EventManager::StartListening(kName, [&](const EventParam&) {
        calls.push_back("first");
        EventManager::StopListening(kName, late);
        EventManager::StartListening(kName, added);
    });
    EventManager::StartListening(kName, late);
    Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
    calls.clear();
    // The first handler registers added once more during this raise, but that second entry would
    // be heard only from a third raise on.
    Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventManagerTest, NestedRaisesRunAtOnceAndAFailingHandlerEndsTheRaise) {
    EventManager::StartListening(kName, [&](const EventParam&) {
        calls.push_back("outer");
        // The nested raise finishes before this handler goes on, which puts inner between the two
        // outer entries.
        EventManager::TriggerEvent(EventManager::LevelComplete, EventParam::Empty());
        calls.push_back("outer again");
    });
    EventManager::StartListening(EventManager::LevelComplete, Logs("inner"));
    // The exception travels out through TriggerEvent to whoever raised the event, and the handlers
    // after this one are not called.
    EventManager::StartListening(kName, [](const EventParam&) { throw std::runtime_error("handler broke"); });
    EventManager::StartListening(kName, Logs("never"));
    EXPECT_THROW(Raise(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "outer again"}));
}

TEST_F(EventManagerTest, NamesTravelAsTheirConstantsValues) {
    EventManager::StartListening(EventManager::LevelEventColliderReached, Logs("reached"));
    // The constant LevelEventColliderReached holds the text LevelEndColliderReached, so a literal
    // spelled like the constant reaches nobody. Code should raise and listen through the
    // constants.
    EventManager::TriggerEvent("LevelEventColliderReached", EventParam::Empty());
    EXPECT_TRUE(calls.empty());
    EventManager::TriggerEvent("LevelEndColliderReached", EventParam::Empty());
    EXPECT_EQ(calls.size(), 1u);
    EventManager::TriggerEvent("levelendcolliderreached", EventParam::Empty());
    EXPECT_EQ(calls.size(), 1u) << "names compare exactly";

    const auto& names = EventManager::AllEventNames();
    // Both numbers change when an event is added. The set is as large as the list only while no
    // two constants share a text, and sharing one would mix the listeners of two events.
    EXPECT_EQ(names.size(), 66u);
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 66u);
    EXPECT_EQ(EventManager::CharacterSpawned, "OnCharacterSpawned");
    EXPECT_EQ(EventManager::OnPlayerCharacterAttackStarted, "OnPlayerCharacterPerformsAttack");
}

TEST_F(EventManagerTest, AListenerDestroyedWithoutStoppingIsSkippedNotCalled) {
    Listener& gone = MakeListener("gone");
    Listener& stays = MakeListener("stays");
    EventManager::StartListening(kName, gone.HeardHandler());
    EventManager::StartListening(kName, stays.HeardHandler());
    // Destruction is complete only after the next frame. The bus still holds the dead listener's
    // handler, which must be skipped without stopping the raise for the one behind it.
    engine::Object::Destroy(gone.gameObject());
    StepFrames(1);
    Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"stays"});
}

TEST_F(EventManagerTest, PayloadsCarryObjectsBoxedValuesAndSharedRecords) {
    struct Record {
        float amount = 10;
    };
    engine::GameObject& origin = Create("Origin");
    auto record = std::make_shared<Record>();
    // Halves the amount in place, from 10 to 5. The record is passed as a shared pointer, so the
    // raiser sees the change in its own copy of the pointer.
    EventManager::StartListening(kName, [](const EventParam& p) { p.AdditionalParam().Shared<Record>()->amount /= 2; });
    gloam::testing::EventRecorder recorder;
    EventManager::TriggerEvent(kName, EventParam::NewInstance(origin, nullptr, record));
    EventManager::TriggerEvent(EventManager::PlayerAddedCoins, EventParam(nullptr, nullptr, -3));

    EXPECT_EQ(record->amount, 5) << "receivers change the raiser's record";
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"LevelStarted", "PlayerAddedCoins"}));
    EXPECT_EQ(recorder.heard[0].param.EventOrigin(), &origin);
    // A boxed value is read back only as its exact type: the int -3 is found as an int, while
    // asking for a float gives null instead of a conversion.
    ASSERT_NE(recorder.heard[1].param.AdditionalParam().As<int>(), nullptr);
    EXPECT_EQ(*recorder.heard[1].param.AdditionalParam().As<int>(), -3);
    EXPECT_EQ(recorder.heard[1].param.AdditionalParam().As<float>(), nullptr);

    EXPECT_TRUE(EventParam::Empty().IsEmpty());
    EventParam withOrigin(origin, nullptr);
    EXPECT_FALSE(withOrigin.IsEmpty());
    // After this the reference origin must not be used again; withOrigin notices the loss by
    // itself and then counts as empty.
    engine::Object::Destroy(origin);
    StepFrames(1);
    EXPECT_TRUE(withOrigin.IsEmpty()) << "a destroyed origin reads as absent";
}

class EventBusLifetimeTest : public gloam::testing::SceneFixture {
protected:
    std::vector<std::string> calls;
    EventHandler Logs(std::string text) {
        return [this, text](const EventParam&) { calls.push_back(text); };
    }
};

TEST_F(EventBusLifetimeTest, WithoutABusListeningAndRaisingFailWhileStoppingIsIgnored) {
    EXPECT_THROW(EventManager::StartListening(kName, Logs("x")), engine::MissingReferenceError);
    EXPECT_THROW(EventManager::TriggerEvent(kName, EventParam::Empty()), engine::MissingReferenceError);
    // Stopping is the one call that tolerates a missing bus, so a component can still stop
    // listening after the bus has gone.
    EXPECT_NO_THROW(EventManager::StopListening(kName, Logs("x")));
}

TEST_F(EventBusLifetimeTest, ADestroyedBusKeepsServingUntilTheNextOneRegisters) {
    auto& first = Create("Bus").AddComponent<EventManager>();
    EventHandler kept = Logs("kept");
    EventManager::StartListening(kName, kept);
    engine::Object::Destroy(first.gameObject());
    StepFrames(1);

    EventManager::StopListening(kName, kept);  // ignored: the bus is gone
    EventManager::StartListening(kName, Logs("late"));
    // The destroyed bus still has its table: kept is heard because its stop was ignored, and late
    // was added after the destruction.
    EventManager::TriggerEvent(kName, EventParam::Empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "late"}));

    // The new bus takes over as soon as it is added, with no frame in between, and the old
    // registrations are not carried over.
    Create("Bus 2").AddComponent<EventManager>();
    calls.clear();
    EventManager::TriggerEvent(kName, EventParam::Empty());
    EXPECT_TRUE(calls.empty()) << "a new bus starts with an empty table";
}

// Listens in its own creation step, as managers placed before the bus in a scene do.
class EarlyListener : public engine::Behaviour {
public:
    // Static because the scene builder creates the listener and the test keeps no handle to it.
    // The count runs on across scenes, so the test resets it first.
    static inline int heard = 0;
    void Awake() override { EventManager::StartListening(kName, EventHandler::Bind(*this, &EarlyListener::Hear)); }
    void Hear(const EventParam&) { ++heard; }
};

TEST_F(EventBusLifetimeTest, EachSceneUsesItsOwnBusEvenWhenListenedToBeforeTheBusIsCreated) {
    EarlyListener::heard = 0;
    // The order matters: the listener comes before the bus, and during a scene load its
    // StartListening must still find that bus instead of throwing.
    auto level = [](engine::Scene&) {
        engine::GameObject::Create("Early").AddComponent<EarlyListener>();
        engine::GameObject::Create("Bus").AddComponent<EventManager>();
    };
    LoadScene(3, "Level", level);
    EventManager::TriggerEvent(kName, EventParam::Empty());
    EXPECT_EQ(EarlyListener::heard, 1);
    // A Ref reads as false once its object is destroyed, which shows below that the first bus went
    // with its scene.
    engine::Ref<EventManager> firstBus = EventManager::Instance();

    LoadScene(4, "Next level", level);
    EXPECT_FALSE(firstBus);
    EventManager::TriggerEvent(kName, EventParam::Empty());
    // A count of 1 would mean the new listener had joined the old bus, and 3 that the old listener
    // was still being called.
    EXPECT_EQ(EarlyListener::heard, 2) << "the new scene's listener, on the new scene's bus, once";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
