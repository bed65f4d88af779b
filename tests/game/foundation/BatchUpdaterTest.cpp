/*
 * Checks that one updater calls its enabled behaviours once a frame in the order they joined, the
 * update pass before the late pass, even when the list changes during a pass. The behaviours write
 * their names to one shared list, which the tests clear before a frame and compare after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/BatchUpdater.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::BatchUpdater;

// Shared by all tests here, so SetUp empties it.
std::vector<std::string> calls;

class Bob : public gloam::BatchUpdateBehavior {
public:
    // Runs inside the update pass, after the name is recorded, which lets a test change the
    // updater's list in mid-pass.
    std::function<void()> onUpdate;
    void BatchUpdate() override {
        calls.push_back(name());
        if (onUpdate) onUpdate();
    }
};

class Follow : public gloam::BatchLateUpdateBehavior {
public:
    void BatchLateUpdate() override { calls.push_back(name() + " late"); }
};

class BatchUpdaterTest : public gloam::testing::SceneFixture {
protected:
    // Built with the fixture, so the updater exists before a test body makes its first behaviour.
    BatchUpdater& updater = Create("Updater").AddComponent<BatchUpdater>();
    void SetUp() override { calls.clear(); }
    Bob& MakeBob(std::string name) { return Create(std::move(name)).AddComponent<Bob>(); }
};

TEST_F(BatchUpdaterTest, EachBehaviourIsListedOnceAndCalledOncePerFrameInOrder) {
    Bob& a = MakeBob("a");
    MakeBob("b");
    Create("c").AddComponent<Follow>();
    StepFrames(1);
    EXPECT_EQ(updater.updateBehaviors.Count(), 2) << "enabled, then started: listed once";
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c late"}));

    // Two rounds of leaving and rejoining must still leave one entry for a, now behind b.
    for (int i = 0; i < 2; ++i) {
        a.SetEnabled(false);
        a.SetEnabled(true);
    }
    calls.clear();
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "c late"})) << "re-enabled behaviours go to the end";
    a.SetEnabled(false);
    EXPECT_EQ(updater.updateBehaviors.Count(), 1);
}

TEST_F(BatchUpdaterTest, LeavingOrJoiningDuringAPassNeitherSkipsNorOverruns) {
    std::vector<Bob*> bobs;
    for (const char* name : {"a", "b", "c", "d"}) bobs.push_back(&MakeBob(name));
    StepFrames(1);
    Bob* joiner = nullptr;
    // When b runs, a has been called and c and d are still due. Removing a must not shift d out of
    // the pass, c must drop out at once, and the joiner waits for the next frame.
    bobs[1]->onUpdate = [&] {
        bobs[0]->SetEnabled(false);                  // already called: nothing shifts under the pass
        bobs[2]->gameObject().SetActive(false);      // not yet called: skipped this frame
        if (joiner == nullptr) joiner = &MakeBob("late joiner");
    };
    calls.clear();
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d"}));
    calls.clear();
    bobs[1]->onUpdate = nullptr;
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "d", "late joiner"}));
}

TEST_F(BatchUpdaterTest, WithoutAnUpdaterTheFirstFrameFailsAndSwitchingOffIsHarmless) {
    // The destruction needs the following frame to complete, so the orphan is created with no
    // updater left.
    engine::Object::Destroy(updater.gameObject());
    StepFrames(1);
    Bob& orphan = MakeBob("orphan");
    StepFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Start"));
    log.Clear();
    orphan.SetEnabled(false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
