/*
 * Checks when objects and behaviours get their callbacks, from creation through scene loading to
 * destruction, and how objects are found in a hierarchy. Small behaviours write each callback to a
 * shared list or count it, and the tests compare that with the exact order expected after a call
 * or a step. Two kinds of timing matter throughout: Awake, OnEnable and OnDisable usually run
 * inside the call that causes them, while Start and destruction wait for a frame. Each test begins
 * with an empty list.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::GameObject;

// Kept outside the behaviours so that entries outlive the objects that wrote them. OnDestroy could
// not be checked otherwise.
std::vector<std::string> events;

class Recorder : public engine::Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Putting the object's name first lets one list show the order across several objects.
    void Note(const char* hook) { events.push_back(name() + "." + hook); }
};

class Thrower : public engine::Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// Counts its updates without writing to the list, for tests that need the number of calls and not
// their order.
class Counter : public engine::Behaviour {
public:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    int updates = 0;
    int fixedUpdates = 0;
};

class LifecycleTest : public gloam::testing::SceneFixture {
protected:
    LifecycleTest() { events.clear(); }

    // Hands over the entries and leaves the list empty, so each check sees only what happened
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, CreationRunsAwakeAndOnEnableInsideTheCallAndStartNextFrame) {
    GameObject& a = Create("A");
    a.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable"}));

    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"A.Start", "A.Update", "A.LateUpdate"}));

    a.SetActive(false);
    StepFrames(1);
    a.SetActive(true);
    // The frame in between leaves no entry, as an inactive object is not updated. Start does not
    // run again when the object comes back.
    EXPECT_EQ(Take(), (Events{"A.OnDisable", "A.OnEnable"}));

    engine::Object::Destroy(a);
    // Destroy returns without running any callback. The object still gets its Update and
    // LateUpdate in the next frame, and goes after them.
    EXPECT_EQ(Take(), Events{});
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDisabledBehavioursForEnabling) {
    GameObject& parent = Create("Parent");
    parent.SetActive(false);
    // Created under an inactive parent, the child is inactive as well, so even Awake is held back
    // until the parent is activated.
    GameObject& child = GameObject::Create("Child", parent.transform());
    child.AddComponent<Recorder>();
    StepFrames(1);
    EXPECT_EQ(Take(), Events{});

    parent.SetActive(true);
    EXPECT_EQ(Take(), (Events{"Child.Awake", "Child.OnEnable"}));

    auto& disabled = Create("D").AddComponent<Recorder>();
    // Discards the Awake and OnEnable entries of D, which are not the point here.
    Take();
    disabled.SetEnabled(false);
    StepFrames(2);
    // D was disabled before its first frame, so its Start stays pending through both steps.
    EXPECT_EQ(Take(), (Events{"D.OnDisable", "Child.Start", "Child.Update", "Child.LateUpdate", "Child.Update",
                              "Child.LateUpdate"}));
    disabled.SetEnabled(true);
    StepFrames(1);
    // The pending Start runs on the first frame after enabling, before any Update of that frame,
    // including that of Child, which started long ago.
    EXPECT_EQ(Take(), (Events{"D.OnEnable", "D.Start", "Child.Update", "D.Update", "Child.LateUpdate",
                              "D.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadAwakesEveryObjectAfterBuildingThenNotifiesThenStartsNextFrame) {
    scenes().sceneLoaded.Add([](engine::Scene& scene, engine::LoadSceneMode) { events.push_back("loaded " + scene.name()); });
    Create("Old").AddComponent<Recorder>();
    Take();
    LoadScene(3, "Level", [](engine::Scene&) {
        GameObject::Create("A").AddComponent<Recorder>();
        // Outside a scene load, AddComponent would have run A's Awake before this line. Its place
        // ahead of A.Awake in the list proves that callbacks wait until the whole scene is built.
        events.push_back("built A");
        GameObject::Create("B").AddComponent<Recorder>();
    });
    // The old scene is torn down before the new one is built, and sceneLoaded fires when all new
    // objects are awake but none has started.
    EXPECT_EQ(Take(), (Events{"Old.OnDisable", "Old.OnDestroy", "built A", "A.Awake", "A.OnEnable", "B.Awake",
                              "B.OnEnable", "loaded Level"}));
    StepFrames(1);
    EXPECT_EQ(Take(), (Events{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
    EXPECT_EQ(scenes().GetActiveScene().buildIndex(), 3);
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedWithTheObjectAndTheFrameGoesOn) {
    Create("Bad").AddComponent<Thrower>();
    auto& counter = Create("Good").AddComponent<Counter>();
    StepFrames(3);
    // The thrower was created first, so each of the three frames had to get past its exception to
    // reach this counter.
    EXPECT_EQ(counter.updates, 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    // The match stops at the opening bracket, so it fixes the callback and object name but not the
    // text that follows.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Update of 'Bad' (")) << log.entries().front().message;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    auto& counter = Create().AddComponent<Counter>();
    StepSeconds(1.0f);
    // One second at the default step of 0.02 s makes 50 fixed steps over 60 frames, so some frames
    // run none.
    EXPECT_EQ(counter.fixedUpdates, 50);
    engine::Time::SetTimeScale(0);
    StepSeconds(1.0f);
    EXPECT_EQ(counter.fixedUpdates, 50);
    // At a time scale of zero, scaled time stands still and brings no fixed steps, while unscaled
    // time goes on.
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), kFrame);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    // A Ref turns false when its object is destroyed, so it can still be tested afterwards, unlike
    // a plain reference.
    engine::Ref<GameObject> doomed = Create("Doomed");
    engine::Object::Destroy(*doomed, 0.5f);
    StepSeconds(0.45f);
    EXPECT_TRUE(doomed);
    engine::Time::SetTimeScale(0);
    StepSeconds(1.0f);
    EXPECT_TRUE(doomed);
    engine::Time::SetTimeScale(1);
    // Only scaled time counts: 0.45 s and 0.1 s make 0.55 s, past the delay of 0.5 s. The whole
    // second spent at scale zero adds nothing.
    StepSeconds(0.1f);
    EXPECT_FALSE(doomed);
}

TEST_F(LifecycleTest, OnDestroyMayDestroyOthersAndAddChildrenWithoutLeaks) {
    // Does the two awkward things a dying object can do: it gives itself a new child and destroys
    // another object.
    class Spawner : public engine::Behaviour {
    public:
        void OnDestroy() override {
            GameObject::Create("LateChild", transform()).AddComponent<Recorder>();
            if (other) Destroy(*other);
        }
        // Being a Ref, it can be checked before use in case the other object has already gone.
        engine::Ref<GameObject> other;
    };
    GameObject& victim = Create("Victim");
    victim.AddComponent<Recorder>();
    GameObject& spawner = Create("Spawner");
    spawner.AddComponent<Spawner>().other = victim;
    StepFrames(1);
    Take();
    engine::Object::Destroy(spawner);
    StepFrames(1);
    // Victim was still alive during this frame's updates. LateChild awakes and is destroyed within
    // the same round of destroys, with no Start, and Victim follows in that round without waiting
    // for another frame.
    EXPECT_EQ(Take(), (Events{"Victim.Update", "Victim.LateUpdate", "LateChild.Awake", "LateChild.OnEnable", "LateChild.OnDisable", "LateChild.OnDestroy",
                              "Victim.OnDisable", "Victim.OnDestroy"}));
    // Nothing may be left behind, neither the late child nor the objects destroyed along the way.
    EXPECT_EQ(app().objectCount(), 0u);
}

TEST_F(LifecycleTest, QueriesWalkHierarchiesInOrderAndRespectActivity) {
    GameObject& root = Create("Root");
    GameObject& first = GameObject::Create("First", root.transform());
    GameObject& deep = GameObject::Create("Deep", first.transform());
    GameObject& second = GameObject::Create("Second", root.transform());
    deep.AddComponent<Counter>();
    auto& secondCounter = second.AddComponent<Counter>();
    // Deep becomes inactive through its parent, although it was not switched off itself.
    first.SetActive(false);
    second.tag = "Enemy";
    deep.tag = "Enemy";

    EXPECT_EQ(root.GetComponentInChildren<Counter>(), &secondCounter);
    // The search goes depth first: with inactive objects included, Deep under the first child is
    // met before Second.
    EXPECT_EQ(root.GetComponentInChildren<Counter>(true), deep.GetComponent<Counter>());
    EXPECT_EQ(engine::FindObjectsOfType<Counter>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Counter>(true).size(), 2u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), std::vector<GameObject*>{&second});
    // The search upwards begins with the object itself, not with its parent.
    EXPECT_EQ(deep.GetComponentInParent<Counter>(true), deep.GetComponent<Counter>());
    EXPECT_EQ(second.transform().GetSiblingIndex(), 1);
    second.transform().SetAsFirstSibling();
    EXPECT_EQ(&root.transform().GetChild(0), &second.transform());
    // A path lookup follows names through inactive objects too.
    EXPECT_EQ(root.transform().Find("First/Deep"), &deep.transform());
}

// Not a behaviour, but its virtual destructor makes it polymorphic, so a lookup can cast to it at
// run time.
class Plated {
public:
    virtual ~Plated() = default;
    int plates = 3;
};
class Armoured : public engine::Behaviour, public Plated {};
class Heavy : public Armoured {};

// Answers are remembered per class: each class gets its own, bases and interfaces included.
TEST_F(LifecycleTest, LookupsByTypeFindBasesAndInterfacesOfEveryClass) {
    GameObject& heavy = Create("Heavy");
    GameObject& armoured = Create("Armoured");
    GameObject& plain = Create("Plain");
    auto& heavyPart = heavy.AddComponent<Heavy>();
    auto& armouredPart = armoured.AddComponent<Armoured>();
    plain.AddComponent<Counter>();

    // The second round asks the same questions again, so remembered answers, including those for
    // nothing found, are checked against fresh ones.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(heavy.GetComponent<Armoured>(), &heavyPart);
        EXPECT_EQ(armoured.GetComponent<Armoured>(), &armouredPart);
        EXPECT_EQ(plain.GetComponent<Armoured>(), nullptr);
        EXPECT_EQ(armoured.GetComponent<Heavy>(), nullptr);
        // Plated is a second base class, so its part normally sits at another address than the
        // behaviour. The lookup has to return the adjusted pointer, and reading plates through it
        // below would expose a wrong one.
        EXPECT_EQ(heavy.GetComponent<Plated>(), static_cast<Plated*>(&heavyPart));
        EXPECT_EQ(armoured.GetComponent<Plated>()->plates, 3);
        EXPECT_EQ(plain.GetComponent<Plated>(), nullptr);
        // One component counts once, however many of its base classes would match.
        EXPECT_EQ(heavy.GetComponents<engine::Behaviour>().size(), 1u);
    }
}

}  // namespace
