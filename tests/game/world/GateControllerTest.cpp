/*
 * Checks when a gate opens and when it shuts again. Each of two enemies has its own clear
 * condition on the gate; a death is played by emptying the enemy's hit points and raising the
 * death event, and the hero is then walked through the trigger to see what leaving on either side
 * does. Each state is judged by both the gate's own flag and its blocker object.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/foundation/EventManager.h"
#include "game/levels/CharacterDeathCondition.h"
#include "game/levels/ClearSpecificEnemiesCondition.h"
#include "game/world/GateController.h"
#include "tests/game/world/RegionFixture.h"

namespace {

using gloam::EventManager;
using gloam::EventParam;
using gloam::GateController;
using gloam::testing::TestEnemy;
using gloam::testing::TestHero;

// A gate at the origin facing +z with its blocker, the hero 5 units before it, and two enemies the gate's
// conditions may wait for.
class GateControllerTest : public gloam::testing::RegionFixture {
protected:
    void LoadGate(bool stayPermanentlyOpen = false, bool crabADeadAtStart = false) {
        LoadLevel([&] {
            gate = &MakeRegion<GateController>("Gate", {0, 0, 0}, {4, 2, 2});
            gate->stayPermanentlyOpen = stayPermanentlyOpen;
            blocker = &Create("Blocker");
            blocker->transform().SetParent(gate->transform());
            gate->blocker = blocker;
            hero = &MakeFighter<TestHero>("Hero", {0, 0, -5}, "Player");
            crabA = &MakeFighter<TestEnemy>("CrabA", {10, 0, 0}, "Enemy");
            crabB = &MakeFighter<TestEnemy>("CrabB", {-10, 0, 0}, "Enemy");
            // Emptied while the level is still being built and without a death event, so the
            // condition has to notice the state by itself when it starts.
            if (crabADeadAtStart) crabA->hitPoints.SetCurrentValue(0);
            for (TestEnemy* crab : {crabA, crabB}) {
                auto& condition = Create("Clear" + crab->gameObject().name)
                                      .AddComponent<gloam::ClearSpecificEnemiesCondition>();
                // One condition per crab, in the order A, B, so that each death can meet one
                // condition while the other stays unmet.
                condition.charactersToClear = {&crab->gameObject()};
                gate->openConditions.emplace_back(condition);
            }
        });
        StepFrames(1);
    }
    static void Dies(TestEnemy& crab) {
        // The hit points go to zero before the event is raised, so whoever hears it finds the crab
        // already dead.
        crab.hitPoints.SetCurrentValue(0);
        EventManager::TriggerEvent(EventManager::CharacterDeath, EventParam::NewInstance(&crab.gameObject(), {}));
    }
    // Through the gate along +z, or back out the way the hero came.
    void WalkThrough() {
        Walk(*hero, {0, 0, 0});
        Walk(*hero, {0, 0, 5});
    }
    void WalkInAndBack() {
        Walk(*hero, {0, 0, 0});
        Walk(*hero, {0, 0, -5});
    }
    // Closed and Open are not opposites: if the flag and the blocker disagree, both are false, so
    // a half-switched gate fails either check.
    bool Closed() const { return gate->isClosed() && blocker->activeSelf(); }
    bool Open() const { return !gate->isClosed() && !blocker->activeSelf(); }

    GateController* gate = nullptr;
    engine::GameObject* blocker = nullptr;
    TestHero* hero = nullptr;
    TestEnemy* crabA = nullptr;
    TestEnemy* crabB = nullptr;
};

TEST_F(GateControllerTest, OpensOnAnyConditionAndClosesForGoodBehindTheHero) {
    LoadGate();
    EXPECT_TRUE(Closed());
    Dies(*crabB);
    EXPECT_TRUE(Open()) << "any one condition opens it";
    WalkInAndBack();
    EXPECT_TRUE(Open()) << "leaving the way the hero came changes nothing";
    EXPECT_TRUE(gate->isInteractable());
    // The hero is back at z = -5 after WalkInAndBack, so this pass starts on the near side and
    // ends at z = 5, beyond the gate.
    WalkThrough();
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(gate->isInteractable());
    Dies(*crabA);
    EXPECT_TRUE(Closed()) << "closed for good: no condition opens it again";
}

TEST_F(GateControllerTest, AConditionAlreadyMetOpensItInItsFirstFrameAndALaterReportCannotReopenItOnceShut) {
    LoadGate(false, true);
    EXPECT_TRUE(Open());
    WalkThrough();
    EXPECT_TRUE(Closed());
    // Crab B's condition was started after the gate opened and still listens.
    Dies(*crabB);
    EXPECT_TRUE(Closed());
}

TEST_F(GateControllerTest, StayingPermanentlyOpenItLetsTheHeroThrough) {
    LoadGate(true);
    Dies(*crabA);
    // The same walk that shuts the gate for good in the other tests; here only stayPermanentlyOpen
    // differs.
    WalkThrough();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(gate->isInteractable());
}

}  // namespace
