/*
 * Tests trigger regions that retarget the camera rig when the hero enters, either at once or after
 * their conditions are met. Each test places regions and conditions, steps frames so they take
 * effect, moves the hero in and out with Visit, and raises conditions by event name. Two results
 * are watched: the rig's target parameters and the one queued transition, which is shared by all
 * regions and read through the class.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/camera/CameraCutRegion.h"
#include "game/foundation/EventManager.h"
#include "tests/game/input/InputHeroFixture.h"

namespace gloam::testing {

// Met whenever its named event is raised.
class EventRaisedCondition final : public GameplayCondition {
public:
    // Tests replace this name so that each condition can be met separately.
    std::string eventName = "TestConditionMet";
    // The event's arrival is enough; its parameter is ignored.
    void TargetEventTriggered(const EventParam&) override { ConditionMet(); }
    std::string_view GetTargetEventName() const override { return eventName; }
};

namespace {

// Cut regions along +x with the hero starting away from them; the hero walks by being placed.
class CameraCutRegionTest : public InputHeroFixture {
protected:
    CameraCutRegionTest() {
        BuildLevel(GameplayType::PC);
        // The regions stand at z 0 with boxes reaching from -1 to 1, so z -10 is well clear of
        // them.
        hero->transform().SetPosition({0, 0, -10});
    }

    CameraCutRegion& MakeRegion(std::string name, engine::Vector3 at, float height) {
        auto& object = Create(name);
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({2, 2, 2});
        object.AddComponent<engine::Rigidbody>();
        auto& region = object.AddComponent<CameraCutRegion>();
        // Each region owns its own parameters object, which lets Targets tell regions apart by
        // pointer.
        region.parameters = std::make_shared<CameraParameters>();
        region.parameters->SetIdentity(name + "Look", "", -1);
        region.parameters->height = height;
        return region;
    }

    EventRaisedCondition& MakeCondition(CameraCutRegion& region, std::string eventName, bool disables = false) {
        auto& condition = Create(eventName).AddComponent<EventRaisedCondition>();
        // Moved from only after Create has used the name above; the other way round the object
        // could get an empty name.
        condition.eventName = std::move(eventName);
        (disables ? region.disableConditions : region.transitionConditions).emplace_back(condition);
        return condition;
    }

    static void Raise(const std::string& name) { EventManager::TriggerEvent(name, EventParam::Empty()); }

    // Enters and leaves again. The frames after each placement let physics notice the change, so
    // one call covers a full entry and exit.
    void Visit(const CameraCutRegion& region) {
        hero->transform().SetPosition(region.transform().position());
        StepFrames(2);
        hero->transform().SetPosition({0, 0, -10});
        StepFrames(2);
    }

    // Compares shared pointers, so another look with equal values would not count as this
    // region's.
    bool Targets(const CameraCutRegion& region) const { return rig->targetParameters() == region.parameters; }
};

TEST_F(CameraCutRegionTest, ARegionWithoutConditionsTweensTheRigAtEntry) {
    auto& region = MakeRegion("Cut", {5, 0, 0}, 10.0f);
    StepFrames(2);
    Visit(region);
    EXPECT_TRUE(Targets(region));
    // Entry sets the target at once, but the current height moves over time and is therefore
    // checked a second later.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(rig->currentParameters().height, 10.0f);
    EXPECT_EQ(CameraCutRegion::QueuedTransition(), nullptr);
}

TEST_F(CameraCutRegionTest, AnEntryBeforeItsConditionWaitsForItAndALaterEntryChangesNothing) {
    auto& region = MakeRegion("Cut", {5, 0, 0}, 10.0f);
    MakeCondition(region, "Opened");
    StepFrames(2);
    Visit(region);
    EXPECT_FALSE(Targets(region));
    // The hero has already left the region, and the transition still waits.
    EXPECT_EQ(CameraCutRegion::QueuedTransition(), &region);
    Raise("Opened");
    EXPECT_TRUE(Targets(region));
    EXPECT_EQ(CameraCutRegion::QueuedTransition(), nullptr);
    EXPECT_TRUE(region.transitionConditions.empty());

    // Moves the target away from the region first, otherwise the check after the next visit would
    // pass without a new tween.
    rig->CameraToDefaultTween();
    Visit(region);  // met before: at once
    EXPECT_TRUE(Targets(region));
    Raise("Opened");  // no longer tracked
    EXPECT_TRUE(Targets(region));
}

TEST_F(CameraCutRegionTest, OnlyTheLastRegionEnteredWaitsAndTheReplacedOneNeverRunsForItsConditions) {
    auto& first = MakeRegion("First", {5, 0, 0}, 10.0f);
    auto& second = MakeRegion("Second", {-5, 0, 0}, 12.0f);
    MakeCondition(first, "FirstMet");
    MakeCondition(second, "SecondMet");
    StepFrames(2);
    Visit(first);
    // Takes the single queue place from the first region.
    Visit(second);
    EXPECT_EQ(CameraCutRegion::QueuedTransition(), &second);
    Raise("FirstMet");
    EXPECT_FALSE(Targets(first));
    EXPECT_TRUE(first.transitionConditions.empty()) << "its list empties all the same";
    Raise("SecondMet");
    EXPECT_TRUE(Targets(second));
    // The first region's list was emptied while it was not queued, so this entry finds nothing
    // left to wait for and tweens at once.
    Visit(first);
    EXPECT_TRUE(Targets(first));
}

TEST_F(CameraCutRegionTest, ADisableConditionSwitchesTheRegionOffForGoodAndDropsItsQueuedTransition) {
    auto& region = MakeRegion("Cut", {5, 0, 0}, 10.0f);
    MakeCondition(region, "Opened");
    MakeCondition(region, "Closed", true);
    StepFrames(2);
    Visit(region);
    // Comes while the transition is queued, so the region must both switch itself off and clear
    // the queue.
    Raise("Closed");
    EXPECT_FALSE(region.isInteractable());
    EXPECT_FALSE(region.GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(CameraCutRegion::QueuedTransition(), nullptr);
    Raise("Opened");
    EXPECT_FALSE(Targets(region));
    // The collider is disabled, so even a fresh entry leaves the rig's target alone.
    Visit(region);
    EXPECT_FALSE(Targets(region));
}

TEST_F(CameraCutRegionTest, AQueuedTransitionDoesNotSurviveASceneChange) {
    auto& region = MakeRegion("Cut", {5, 0, 0}, 10.0f);
    MakeCondition(region, "Opened");
    StepFrames(2);
    Visit(region);
    ASSERT_EQ(CameraCutRegion::QueuedTransition(), &region);
    // The queue is not tied to an instance, so without a reset it would go on pointing at a region
    // of the scene that was left.
    LoadScene(7, "Elsewhere", [](engine::Scene&) {});
    StepFrames(1);
    EXPECT_EQ(CameraCutRegion::QueuedTransition(), nullptr);
}

}  // namespace
}  // namespace gloam::testing
