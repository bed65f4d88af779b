/*
 * Follows pickups from their drop to the payout: the magnet pulls one towards the hero, its touch
 * trigger collects it, the coins reach PlayerState, the pitcher raises the sound's pitch, and a
 * pickup left alone expires. The fixture sets up the event manager, player state, pitcher and a
 * tagged hero at the origin before each test. Most tests depend on the one-second spawn delay, so
 * they step past it before expecting a pull. Positions are chosen so that a pickup is clearly
 * within or beyond its range.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Renderer.h"
#include "game/combat/Character.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/ObjectPooler.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/CoinsRewardData.h"
#include "game/progression/PlayerState.h"
#include "game/world/Collectable.h"
#include "game/world/CollectableMagnet.h"
#include "game/world/CollectablePitcher.h"
#include "game/world/DropCollectables.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestClasses.h"

namespace {

using namespace gloam;
using Type = Collectable::CollectableType;

// A fighter that is not the hero.
class Crab final : public Character {
public:
    // Left empty because the crab has no animation to listen to.
    void HookToAnimationEvents() override {}
};

class PickupTest : public gloam::testing::SceneFixture {
protected:
    PickupTest() {
        Create("Events").AddComponent<EventManager>();
        state = &Create("PlayerState").AddComponent<PlayerState>();
        pitcher = &Create("Pitcher").AddComponent<CollectablePitcher>();
        hero = &MakeFighter<PlayerCharacter>("Hero", {0, 0, 0});
        // The tag is set along with the component because the crab, which is a Character too, must
        // not pass for the hero.
        hero->gameObject().tag = "Player";
        coins = engine::DataAsset::Create<CoinsRewardData>();
        coins->amount = AmountIntVar(5);
    }

    template <class T>
    T& MakeFighter(const char* name, engine::Vector3 at) {
        auto& object = Create(name);
        object.transform().SetPosition(at);
        // Fighters bring the Rigidbody and pickups have only trigger colliders; a trigger contact
        // needs a body on at least one side.
        object.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
        object.AddComponent<engine::Rigidbody>();
        T& fighter = object.AddComponent<T>();
        // Both the base and the current value are set, so the fighter starts at full health and
        // alive.
        fighter.hitPoints.baseValue = 100;
        fighter.hitPoints.SetCurrentValue(100);
        return fighter;
    }

    // Builds a pickup as two objects: the root's large sphere is the range in which the magnet
    // notices the hero, and the child's 0.2 sphere is the touch that collects. Returns the magnet
    // on the root, which is also what tests search the scene for.
    CollectableMagnet& MakePickup(engine::Vector3 at, Type type, float range = 3.0f) {
        auto& root = Create("Pickup");
        root.transform().SetPosition(at);
        auto& sphere = root.AddComponent<engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(range);
        auto& magnet = root.AddComponent<CollectableMagnet>();
        auto& touch = Create("Touch");
        touch.transform().SetParent(root.transform(), false);
        auto& trigger = touch.AddComponent<engine::SphereCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(0.2f);
        auto& collectable = touch.AddComponent<Collectable>();
        collectable.collectableType = type;
        // Every pickup shares this reward of 5 coins, whatever its type.
        collectable.rewardData = coins;
        return magnet;
    }

    PlayerState* state = nullptr;
    CollectablePitcher* pitcher = nullptr;
    PlayerCharacter* hero = nullptr;
    std::shared_ptr<CoinsRewardData> coins;
};

TEST_F(PickupTest, PitchesClimbPerGroupAndRestAfterAPause) {
    struct Step {
        float waitBefore;
        Type type;
        float pitch;
    };
    // Each pickup adds 0.06 to its group's pitch. Both coin types share a group, so the second
    // gives 1.12, while Hp and Energy each start their own at 1.06. None stays at 1. A pause of 1
    // s keeps the chain, one of 3 s ends it, so the last coin is back at 1.06.
    const Step steps[] = {{0, Type::Coin, 1.06f},   {1, Type::CoinDisappearing, 1.12f}, {0, Type::Hp, 1.06f},
                          {0, Type::Energy, 1.06f}, {0, Type::None, 1.0f},              {3, Type::Coin, 1.06f}};
    StepFrames(1);
    for (const Step& step : steps) {
        StepSeconds(step.waitBefore);
        EXPECT_NEAR(pitcher->GetPitch(step.type), step.pitch, 1e-4f) << static_cast<int>(step.type);
    }
    EXPECT_FLOAT_EQ(pitcher->GetPitch(static_cast<Type>(9)), 1.0f);
    // Twenty steps of 0.06 would reach at least 2.2 without the limit of 1.8.
    for (int i = 0; i < 20; ++i) pitcher->GetPitch(Type::Hp);
    EXPECT_FLOAT_EQ(pitcher->GetPitch(Type::Hp), 1.8f) << "clamped";
}

TEST_F(PickupTest, OnlyTheHeroPullsAndCollectsAfterTheSpawnDelay) {
    Crab& crab = MakeFighter<Crab>("Crab", {10, 0, 0});
    // One unit from the crab but ten from the hero, far outside its range of 3, so only the crab
    // can touch it for now.
    CollectableMagnet& nearCrab = MakePickup({10, 0, 1}, Type::Coin);
    CollectableMagnet& nearHero = MakePickup({0, 0, 2}, Type::Coin);
    gloam::testing::EventRecorder recorder;
    StepSeconds(0.9f);
    EXPECT_FALSE(nearHero.pulled()) << "nothing in the first second";
    EXPECT_EQ(nearHero.transform().position(), engine::Vector3(0, 0, 2));

    // 2.4 s in all: the rest of the spawn delay, and time enough for the pull over two units.
    StepSeconds(1.5f);
    EXPECT_FALSE(nearCrab.isCollected) << "a crab in range neither takes nor marks it";
    EXPECT_FALSE(nearCrab.pulled());
    EXPECT_EQ(nearCrab.transform().position(), engine::Vector3(10, 0, 1));
    EXPECT_EQ(state->Coins.amount, 5) << "the hero's pickup was pulled in and paid";
    EXPECT_EQ(recorder.Count(EventManager::OnPlayerPickedUpCollectable), 1);
    EXPECT_FLOAT_EQ(pitcher->coinPitch, 1.06f);
    StepSeconds(0.2f);
    EXPECT_EQ(engine::FindObjectsOfType<CollectableMagnet>().size(), 1u) << "the collected one is gone";

    // The crab walks away and the hero comes: the pickup is still there to take.
    crab.transform().SetPosition({30, 0, 0});
    hero->transform().SetPosition({10, 0, 0});
    // The walk and this wait are short enough to keep the coin chain alive, so the pitch goes on
    // to 1.12 rather than back to 1.06.
    StepSeconds(1.0f);
    EXPECT_EQ(state->Coins.amount, 10);
    EXPECT_NEAR(pitcher->coinPitch, 1.12f, 1e-4f) << "the second coin of the chain";
}

TEST_F(PickupTest, ThePullMovesBySpeedPerSecondAndStopsWhenTheHeroDies) {
    CollectableMagnet& pickup = MakePickup({0, 0, 2.5f}, Type::Hp, 3.0f);
    // With the touch trigger off the pickup cannot be collected, so it stays alive and keeps
    // moving while it is measured.
    pickup.GetComponentInChildren<Collectable>()->gameObject().SetActive(false);
    StepSeconds(1.0f);
    StepFrames(2);
    ASSERT_TRUE(pickup.pulled());
    // The hero stands at the origin and the pickup on the z axis, so z alone gives the distance
    // covered.
    const float before = pickup.transform().position().z;
    const float startSpeed = pickup.speed();
    StepFrames(6);
    const float moved = before - pickup.transform().position().z;
    // Each frame the speed gains acceleration x frame time and the pickup moves speed x frame time.
    float expected = 0.0f;
    // The speed grows before the move, so k starts at 1: over six frames the sum is 6 x startSpeed
    // x kFrame plus 21 x acceleration x kFrame squared.
    for (int k = 1; k <= 6; ++k) expected += (startSpeed + pickup.acceleration * kFrame * static_cast<float>(k)) * kFrame;
    EXPECT_NEAR(moved, expected, 1e-3f) << "units per second, not per frame";
    hero->Kill();
    // One frame lets the death take effect before the resting position is read.
    StepFrames(1);
    const engine::Vector3 stopped = pickup.transform().position();
    StepFrames(10);
    EXPECT_EQ(pickup.transform().position(), stopped);
}

TEST_F(PickupTest, TheHerosPickupRangeAppliesOnceAlsoWhenTheSavedModifiersArrive) {
    // Set before the pickup is made, so that the doubled range is already there at its start: 3 x
    // 2 = 6.
    hero->pickupRangeMultiplier.baseValue = 2.0f;
    hero->pickupRangeMultiplier.OnAfterLoad();
    CollectableMagnet& pickup = MakePickup({0, 0, 20}, Type::Coin, 3.0f);
    StepFrames(1);
    auto* sphere = pickup.GetComponent<engine::SphereCollider>();
    EXPECT_FLOAT_EQ(sphere->radius(), 6.0f);
    EventManager::TriggerEvent(EventManager::PlayerCharacterModifiersLoaded, EventParam(&hero->gameObject(), {}));
    // Multiplying again on the event would give 12.
    EXPECT_FLOAT_EQ(sphere->radius(), 6.0f) << "the same stat is not applied twice";
}

TEST_F(PickupTest, ALeftDisappearingPickupFlickersAndExpiresOnce) {
    // At 40 units the hero never comes into range, so the pickup can only expire.
    CollectableMagnet& pickup = MakePickup({0, 0, 40}, Type::CoinDisappearing);
    // The model is an object of its own and not a child of the pickup, so it can still be read
    // after the pickup is destroyed.
    auto& model = Create("Model").AddComponent<engine::MeshRenderer>();
    pickup.models = {&model};
    pickup.canDisappear = true;
    gloam::testing::EventRecorder recorder;
    StepSeconds(4.9f);
    EXPECT_TRUE(model.enabled());
    int toggles = 0;
    bool last = model.enabled();
    // 120 frames allow about 20 toggles at one every sixth frame; asking for more than 10 leaves
    // room for the flicker starting some way into the loop.
    for (int frame = 0; frame < 60 * 2; ++frame) {
        StepFrames(1);
        toggles += model.enabled() != last ? 1 : 0;
        last = model.enabled();
    }
    EXPECT_GT(toggles, 10) << "every sixth frame";
    StepSeconds(0.5f);
    EXPECT_EQ(recorder.Count(EventManager::OnCollectableExpired), 1);
    EXPECT_TRUE(engine::FindObjectsOfType<CollectableMagnet>().empty());
}

TEST_F(PickupTest, AKilledCrabDropsItsPickupAboveItself) {
    auto& pooler = Create("Pooler").AddComponent<ObjectPooler>();
    // The template is a working pickup in the scene and is found by every search, so a count of 1
    // below means that nothing was dropped.
    CollectableMagnet& prefab = MakePickup({0, -50, 0}, Type::Coin);
    pooler.collectableItems.push_back({Type::Coin, &prefab.gameObject()});
    Crab& crab = MakeFighter<Crab>("Crab", {8, 0, 0});
    auto& drops = crab.gameObject().AddComponent<DropCollectables>();
    drops.table = std::make_shared<CollectablesDropTable>();
    drops.table->collectables.Add(Type::Coin, 1);
    Crab& other = MakeFighter<Crab>("Other", {-8, 0, 0});
    StepFrames(1);
    // Kills a crab without a drop component first: the death event reaches everyone, and the drop
    // has to answer only to its own character.
    other.Kill();
    StepFrames(1);
    EXPECT_EQ(engine::FindObjectsOfType<CollectableMagnet>().size(), 1u) << "another's death drops nothing";
    crab.Kill();
    StepFrames(1);
    CollectableMagnet* dropped = nullptr;
    for (CollectableMagnet* magnet : engine::FindObjectsOfType<CollectableMagnet>()) {
        if (magnet != &prefab) dropped = magnet;
    }
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->transform().position(), engine::Vector3(8, 1, 0));
    // The drop lies at (8, 1, 0), about 1.4 units from the hero here and so within the copied
    // range of 3. The 2 s cover the copy's own spawn delay and the pull.
    hero->transform().SetPosition({8, 0, 1});
    StepSeconds(2.0f);
    EXPECT_EQ(state->Coins.amount, 5) << "pulled in and collected";
}

}  // namespace
