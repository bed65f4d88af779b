/*
 * Checks two world obstacles in small scenes built in code: a boulder that rolls along a path once
 * the hero enters its region, and a bridge that breaks once the hero is across and no enemy needs
 * it. LoadRun and LoadBridge create everything inside the level-loading callback and step two
 * frames, so the components have settled before a test acts. The tests then walk characters into
 * place, step time or frames, and read positions and flags. Distances follow from speed times
 * time, with a small tolerance for frame steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/paths/BezierPathComponent.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/EnemyAnimationEventDispatcher.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/world/BoulderRegion.h"
#include "game/world/BoulderStopRegion.h"
#include "game/world/BridgeFall.h"
#include "tests/game/world/RegionFixture.h"

namespace {

using namespace gloam;
using engine::Vector3;

// A boulder at the start of a straight path along z from 0 to 40, its region at the origin.
class BoulderTest : public gloam::testing::RegionFixture {
protected:
    // The hero waits at z = -10, and a test starts the run by walking him to the region at z = -5.
    // The boulder's start is a parameter because it decides which way the boulder rolls.
    void LoadRun(float speed, Vector3 boulderAt = {0, 0, 0}) {
        LoadLevel([this, speed, boulderAt] {
            hero = &MakeFighter<PlayerCharacter>("Hero", {0, 0, -10}, "Player");
            region = &MakeRegion<BoulderRegion>("Start", {0, 0, -5});
            auto& line = Create("Path").AddComponent<engine::BezierPathComponent>();
            // All the points lie on the z axis, so progress along the path can be read from z
            // alone.
            line.SetPoints({{0, 0, 0}, {0, 0, 10}, {0, 0, 30}, {0, 0, 40}});
            region->path = line;
            auto& rock = Create("Boulder");
            rock.transform().SetPosition(boulderAt);
            auto& sphere = rock.AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            // With radius 1 the rolling speed in units equals the turning speed in radians, which
            // the spin check relies on.
            sphere.SetRadius(1.0f);
            rock.AddComponent<engine::Rigidbody>();
            boulder = &rock.AddComponent<BoulderObstacle>();
            boulder->sphereCollider = sphere;
            boulder->movementSpeed = ConstantCharacterStat("MovementSpeed", speed);
            // The axle is a separate child of the boulder, placed at the boulder's own origin
            // because the parent is set without keeping the world position.
            auto& axle = Create("Axle");
            axle.transform().SetParent(&rock.transform(), false);
            boulder->boulderAxle = axle.transform();
            region->boulder = *boulder;
        });
        StepFrames(2);
    }

    PlayerCharacter* hero = nullptr;
    BoulderRegion* region = nullptr;
    BoulderObstacle* boulder = nullptr;
};

TEST_F(BoulderTest, TheHiddenBoulderAppearsWhenTheHeroWalksInAndRollsToThePathsEndSpinningAsABall) {
    LoadRun(5.0f);
    EXPECT_FALSE(boulder->gameObject().activeSelf()) << "hidden until the run starts";
    // Rolling without slipping: 5 units a second over radius 1 is 5 radians, or 5 x 57.296 =
    // 286.48 degrees a second.
    EXPECT_NEAR(boulder->rotationSpeed(), 286.48f, 0.05f);
    Walk(*hero, {0, 0, -5});
    EXPECT_TRUE(boulder->gameObject().activeSelf());
    EXPECT_FALSE(region->isInteractable()) << "a run starts once";
    StepSeconds(2.0f);
    EXPECT_NEAR(boulder->transform().position().z, 10.0f, 0.3f) << "5 units a second toward the end";
}

// From z = 35 the end is 5 away and the start 35, and the boulder heads for the farther one: after
// a second it is at 35 - 5 = 30, not at 40.
TEST_F(BoulderTest, ABoulderNearThePathsEndRollsTowardItsStart) {
    LoadRun(5.0f, {0, 0, 35});
    Walk(*hero, {0, 0, -5});
    StepSeconds(1.0f);
    EXPECT_NEAR(boulder->transform().position().z, 30.0f, 0.3f);
}

// One setting of the stop region's flag, with the state expected of that region after the boulder
// has halted.
struct StopCase {
    bool disableRegion;
    bool stillOn;
};

// Adds the parameter to the boulder fixture, so LoadRun and its pointers stay available.
class BoulderStopTest : public BoulderTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(BoulderStopTest, AStopRegionHaltsTheBoulderAndSwitchesOffOnlyWhenToldTo) {
    BoulderStopRegion* stop = nullptr;
    LoadRun(10.0f);
    // Made after LoadRun, since it needs the loaded scene, but before the hero starts the run. It
    // is 1 deep, so its near face lies at z = 19.5.
    stop = &MakeRegion<BoulderStopRegion>("Stop", {0, 0, 20}, {4, 4, 1});
    stop->disableRegion = GetParam().disableRegion;
    StepFrames(1);
    Walk(*hero, {0, 0, -5});
    // At 10 units a second the boulder would reach z = 30 in this time, so resting near 19.5 shows
    // that it was stopped.
    StepSeconds(3.0f);
    EXPECT_NEAR(boulder->transform().position().z, 19.5f, 1.0f) << "halted at the stop region";
    EXPECT_FALSE(boulder->rolling());
    EXPECT_EQ(stop->isInteractable(), GetParam().stillOn);
}

INSTANTIATE_TEST_SUITE_P(Flags, BoulderStopTest, ::testing::Values(StopCase{false, true}, StopCase{true, false}));

// An enemy that only stands.
class Guard final : public EnemyCharacter {
protected:
    // With no states set up the guard decides nothing for itself; the test alone moves and kills
    // it.
    void SetupStateMachine() override {}
};

// Two banks joined by a bridge whose navigation area is 3; the far bank's check point lies beyond it.
class BridgeFallTest : public gloam::testing::RegionFixture {
protected:
    void LoadBridge(Vector3 guardAt) {
        LoadLevel([this, guardAt] {
            // Each slab is 1 high with its centre at y = -0.5, so the walkable top lies at y = 0.
            auto floor = [this](const char* name, Vector3 at, Vector3 size) -> engine::GameObject& {
                engine::GameObject& object = Create(name);
                object.transform().SetPosition(at);
                object.AddComponent<engine::NavMeshGeometry>().SetBox(Vector3::zero(), size);
                return object;
            };
            floor("Near", {0, -0.5f, 0}, {10, 1, 10});
            floor("Far", {0, -0.5f, 20}, {10, 1, 10});
            // The banks end at z = 5 and z = 15. The deck is 10.2 long and runs from 4.9 to 15.1,
            // overlapping each bank by 0.1 so that the three surfaces join.
            engine::GameObject& deck = floor("Bridge", {0, -0.5f, 10}, {2, 1, 10.2f});
            auto& marker = deck.AddComponent<engine::NavMeshModifier>();
            marker.overrideArea = true;
            marker.area = 3;
            auto& blocker = Create("Blocker");
            blocker.transform().SetParent(&deck.transform(), false);
            auto& obstacle = blocker.AddComponent<engine::NavMeshObstacle>();
            // Off at the start, so an enabled obstacle later shows that the bridge has broken.
            obstacle.SetEnabled(false);
            auto& check = Create("FallCheck");
            check.transform().SetPosition({0, 0, 20});
            bridge = &deck.AddComponent<BridgeFall>();
            bridge->fallCheck = check.transform();
            // Built once the floors and the area marker are in place, and before the guard gets
            // its agent, so the agent has a mesh to stand on.
            Create("Surface").AddComponent<engine::NavMeshSurface>().BuildNavMesh();
            hero = &MakeFighter<PlayerCharacter>("Hero", {0, 0, 0}, "Player");
            guard = &MakeFighter<Guard>("Guard", guardAt, "Enemy");
            guard->agent = &guard->gameObject().AddComponent<engine::NavMeshAgent>();
            guard->animationEventDispatcher = &guard->gameObject().AddComponent<EnemyAnimationEventDispatcher>();
        });
        StepFrames(2);
    }

    engine::NavMeshObstacle* Obstacle() { return bridge->GetComponentInChildren<engine::NavMeshObstacle>(true); }

    BridgeFall* bridge = nullptr;
    PlayerCharacter* hero = nullptr;
    Guard* guard = nullptr;
};

TEST_F(BridgeFallTest, TheBridgeHoldsWhileAnEnemyAcrossNeedsItAndBreaksOnceWhenItIsDead) {
    LoadBridge({0, 0, 0});
    EXPECT_FALSE(bridge->broken()) << "the hero has not crossed";
    Walk(*hero, {0, 0, 20});
    // The guard stays on the near bank, which ends at z = 5, with the hero now on the far side.
    Walk(*guard, {0, 0, 1});
    EXPECT_FALSE(bridge->broken()) << "the guard on the near bank still needs the bridge";
    guard->Kill();
    StepFrames(2);
    EXPECT_TRUE(bridge->broken());
    EXPECT_TRUE(Obstacle()->enabled());
    // Once broken it is not broken again every frame.
    Obstacle()->SetEnabled(false);
    // Three frames give the bridge the chance to break again, which would switch the obstacle back
    // on.
    StepFrames(3);
    EXPECT_FALSE(Obstacle()->enabled());
}

}  // namespace
