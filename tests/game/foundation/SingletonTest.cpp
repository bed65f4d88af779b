/*
 * Drives singleton components through a live scene fixture: tests add components to objects, load
 * scenes and step frames, then read the static Instance() to see who holds the place. Three small
 * classes cover the three lifetimes: bound to the scene, kept across loads, and made on first
 * access. Their hooks leave a counter behind or request persistence, so a test can tell whether
 * registration ran. Objects expected to die are held through engine::Ref, which then reads false,
 * while plain references serve only objects that are still alive.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/foundation/AutocreateSingleton.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/KeepObject.h"
#include "game/foundation/MonoSingleton.h"
#include "tests/support/SceneFixture.h"

namespace {

class Manager final : public gloam::MonoSingleton<Manager> {
public:
    int postAwakes = 0;
    void PostAwake() override { ++postAwakes; }
};

class Persistent final : public gloam::MonoSingleton<Persistent> {
public:
    int value = 0;
    // A duplicate gets no PostAwake, as Manager's counter shows, so only the registered instance
    // moves itself out of its scene.
    void PostAwake() override { MakePersistent(); }
};

class SelfMade final : public gloam::AutocreateSingleton<SelfMade> {
public:
    int autoCreated = 0;
    void OnAutoCreated() override { ++autoCreated; }
};

class SingletonTest : public gloam::testing::SceneFixture {};

TEST_F(SingletonTest, TheFirstInstanceWinsAndADuplicateDestroysItsWholeObject) {
    Manager& first = Create("First").AddComponent<Manager>();
    engine::GameObject& second = Create("Second");
    engine::Ref<engine::Behaviour> sibling = &second.AddComponent<gloam::KeepObject>();
    Manager& duplicate = second.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_EQ(first.postAwakes, 1);
    EXPECT_EQ(duplicate.postAwakes, 0);
    // The duplicate's object lasts until this step, which is why its counter is read above and not
    // after.
    StepFrames(1);
    EXPECT_FALSE(sibling) << "the duplicate's object went, with everything on it";
    EXPECT_EQ(Manager::Instance(), &first);
}

TEST_F(SingletonTest, AnUnloadedScenesInstanceReadsAbsentAndTheNextScenesRegisters) {
    LoadScene(3, "A", [](engine::Scene&) { engine::GameObject::Create("M").AddComponent<Manager>(); });
    engine::Ref<Manager> old = Manager::Instance();
    ASSERT_TRUE(old);
    scenes().Register(4, "B", [](engine::Scene&) {});
    scenes().LoadNow(4);
    EXPECT_FALSE(Manager::Instance());
    Manager& fresh = Create("M").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &fresh);
    EXPECT_EQ(fresh.postAwakes, 1);
}

TEST_F(SingletonTest, APersistentManagerSurvivesLoadsAndTheNextScenesCopyRemovesItself) {
    auto withManager = [](engine::Scene&) {
        auto& holder = engine::GameObject::Create("Holder");
        // The manager starts as a child on purpose: it has to leave Holder to outlive the scene,
        // which the null parent below confirms.
        engine::GameObject::Create("Manager", holder.transform()).AddComponent<Persistent>();
    };
    LoadScene(3, "A", withManager);
    Persistent& kept = *Persistent::Instance();
    kept.value = 7;
    EXPECT_EQ(kept.transform().parent(), nullptr) << "detached to the scene root";
    LoadScene(4, "B", withManager);
    StepFrames(1);
    ASSERT_EQ(Persistent::Instance(), &kept);
    EXPECT_EQ(Persistent::Instance()->value, 7);
    EXPECT_EQ(&kept.gameObject().scene(), &scenes().keptScene());
}

TEST_F(SingletonTest, SelfCreatedInstancesAreNamedAfterTheirClassAndEndWithTheirScene) {
    engine::Ref<SelfMade> made = SelfMade::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject().name, "SelfMade");
    EXPECT_EQ(made->autoCreated, 1);
    EXPECT_EQ(SelfMade::Instance(), made) << "made once";

    LoadScene(3, "Level", [](engine::Scene&) {});
    EXPECT_FALSE(made);
    // The earlier instance ended with its scene, so a self-created one must belong to the scene
    // active at the time of the call.
    engine::Ref<gloam::CoroutineRunner> runner = gloam::CoroutineRunner::Instance();
    EXPECT_EQ(runner->gameObject().name, "CoroutineRunner");
    EXPECT_EQ(&runner->gameObject().scene(), &scenes().GetActiveScene());
}

TEST_F(SingletonTest, KeepObjectKeepsItsObjectAcrossLoads) {
    engine::Ref<engine::GameObject> kept = &Create("Kept");
    kept->AddComponent<gloam::KeepObject>();
    engine::Ref<engine::GameObject> dropped = &Create("Dropped");
    LoadScene(3, "Level", [](engine::Scene&) {});
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

}  // namespace
