/*
 * Tests a trigger volume that passes its contacts on to subscribers sorted by enter, stay and
 * exit. The fixture puts a moving sphere inside a box trigger and ties the physics step to the
 * frame, so a number of frames translates directly into a number of contacts. The volume's first
 * frame switches its collider off, and contacts begin only after SetActive(true). A listener
 * records each call, which makes its list a measure of how many times it is subscribed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/foundation/SubscribableCollider.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::SubscribableCollider;
using Type = SubscribableCollider::TriggerType;

// A subscriber identified by its object and method, as charge attacks and roars subscribe.
class Listener : public engine::Behaviour {
public:
    void OnContact(engine::Collider& other) {
        heard.push_back(other.gameObject().name);
        // Leaves from inside the call that is being delivered, removing one subscription each time
        // it is heard.
        if (leaveOnContact) volume->Unsubscribe(Type::Stay, Bound());
    }
    // Builds a new handler on each call. Unsubscribing works with such a fresh copy because
    // handlers are matched by object and method, not by identity.
    SubscribableCollider::TriggerHandler Bound() {
        return SubscribableCollider::TriggerHandler::Bind(*this, &Listener::OnContact);
    }

    std::vector<std::string> heard;
    SubscribableCollider* volume = nullptr;
    bool leaveOnContact = false;
};

class SubscribableColliderTest : public gloam::testing::SceneFixture {
protected:
    SubscribableColliderTest() {
        // One physics step per frame keeps the counts below exact; with another step length a
        // frame could bring no contact or several.
        engine::Time::SetFixedDeltaTime(kFrame);
        engine::GameObject& zone = Create("Zone");
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetIsTrigger(true);
        volume = &zone.AddComponent<SubscribableCollider>();
        // Set before the first frame, since that is when the volume switches this collider off.
        volume->usedCollider = box;
        engine::GameObject& mover = Create("Hero");
        mover.AddComponent<engine::Rigidbody>();
        mover.AddComponent<engine::SphereCollider>();
        listener = &Create("Listener").AddComponent<Listener>();
        listener->volume = volume;
    }

    // After the volume's first frame, which switches the collider off.
    void SwitchOn() {
        StepFrames(1);
        volume->SetActive(true);
    }

    SubscribableCollider* volume = nullptr;
    Listener* listener = nullptr;
};

TEST_F(SubscribableColliderTest, SilentUntilSwitchedOnThenEnterStayAndExitReachTheirSubscribers) {
    std::vector<std::string> enters;
    std::vector<std::string> exits;
    volume->Subscribe(Type::Enter, [&enters](engine::Collider& c) { enters.push_back(c.gameObject().name); });
    SubscribableCollider::TriggerHandler onExit = [&exits](engine::Collider& c) { exits.push_back(c.gameObject().name); };
    volume->Subscribe(Type::Exit, onExit);
    volume->Subscribe(Type::Stay, listener->Bound());
    // An empty handler and a type outside the enum are both ignored: the calls must neither fail
    // now nor add to what is heard later.
    volume->Subscribe(Type::Stay, {});
    volume->Subscribe(static_cast<Type>(7), listener->Bound());

    StepFrames(3);
    EXPECT_TRUE(enters.empty() && listener->heard.empty()) << "the collider went off with the first frame";
    EXPECT_FALSE(volume->usedCollider->enabled());

    volume->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(enters, std::vector<std::string>{"Hero"});
    // Of the three steps the first brings the enter and the other two a stay each.
    EXPECT_EQ(listener->heard.size(), 2u) << "a stay in each step after the enter";

    // The box reaches 1 unit from its centre, so at x = 5 the sphere is well outside and the next
    // step reports the exit.
    engine::GameObject::Find("Hero")->transform().SetPosition({5, 0, 0});
    StepFrames(1);
    EXPECT_EQ(exits, std::vector<std::string>{"Hero"});
}

TEST_F(SubscribableColliderTest, SubscriptionsAreCountedByReceiverAndMethod) {
    volume->Subscribe(Type::Stay, listener->Bound());
    volume->Subscribe(Type::Stay, listener->Bound());
    // Neither call matches a stay subscription of the listener: one has another handler, the other
    // another type. The count stays at 2.
    volume->Unsubscribe(Type::Stay, [](engine::Collider&) {});
    volume->Unsubscribe(Type::Enter, listener->Bound());
    SwitchOn();
    StepFrames(2);  // enter, then the first stay
    // A single stay is delivered twice, because the same handler was subscribed twice.
    EXPECT_EQ(listener->heard.size(), 2u);

    volume->Unsubscribe(Type::Stay, listener->Bound());
    StepFrames(1);
    EXPECT_EQ(listener->heard.size(), 3u);
    volume->Unsubscribe(Type::Stay, listener->Bound());
    // One removal more than there were subscriptions, which must have no effect on a later
    // subscribe.
    volume->Unsubscribe(Type::Stay, listener->Bound());
    StepFrames(1);
    EXPECT_EQ(listener->heard.size(), 3u);

    volume->Subscribe(Type::Stay, listener->Bound());
    StepFrames(1);
    EXPECT_EQ(listener->heard.size(), 4u) << "removed at 0 and added afresh, not left at a negative count";
}

TEST_F(SubscribableColliderTest, AHandlerLeavingDuringAContactFinishesThatContactsCalls) {
    volume->Subscribe(Type::Stay, listener->Bound());
    volume->Subscribe(Type::Stay, listener->Bound());
    listener->leaveOnContact = true;
    SwitchOn();
    // The first frame enters, the second brings one stay with two calls. Each call removes a
    // subscription, 2 to 1 to 0, yet the second call is still made; the following frames are
    // silent.
    StepFrames(2);
    EXPECT_EQ(listener->heard.size(), 2u) << "both calls of the running contact";
    StepFrames(2);
    EXPECT_EQ(listener->heard.size(), 2u);
}

}  // namespace
