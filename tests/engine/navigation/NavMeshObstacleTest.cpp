#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace {

using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshObstacle;
using engine::NavMeshPath;
using engine::Vector3;

// The hole of a 0.5-radius obstacle, widened by the 0.5 agent radius; voxels and polygon edges round it.
constexpr float kHole = 1.0f;
constexpr float kSlack = 0.15f;

class NavMeshObstacleTest : public gloam::testing::NavigationFixture {
protected:
    NavMeshObstacleTest() {
        Floor(Vector3(0, 0, 0), 20, 20);
        BuildSurface();
    }

    bool Carved(Vector3 point) { return Sample(point, 5.0f).distance > kHole - kSlack; }

    float PathLength(Vector3 from, Vector3 to) {
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
        float length = 0.0f;
        for (std::size_t i = 1; i < path.corners().size(); ++i) {
            length += Vector3::Distance(path.corners()[i - 1], path.corners()[i]);
        }
        return length;
    }
};

// Queries never change the mesh, so the world is the same whoever asked: a switch shows from the navigation
// step of its frame on, which runs after the behaviours' Update.
TEST_F(NavMeshObstacleTest, SwitchingOnAndOffTakesEffectAtTheNavigationStepOfTheFrame) {
    NavMeshObstacle& obstacle = Obstacle(Vector3(0, 0, 0), 0.5f);
    obstacle.SetEnabled(false);
    StepFrames(1);
    std::vector<bool> carved;
    std::vector<float> lengths;
    auto look = [&] {
        carved.push_back(Carved(Vector3(0, 0, 0)));
        lengths.push_back(PathLength(Vector3(-3, 0, 0), Vector3(3, 0, 0)));
    };
    gloam::testing::FrameProbe& probe = Probe();
    probe.onUpdate = [&] {
        obstacle.SetEnabled(!obstacle.enabled());
        look();
    };
    probe.onLateUpdate = look;
    StepFrames(2);
    // Update then LateUpdate of the frame that switches it on, then of the frame that switches it off.
    EXPECT_EQ(carved, (std::vector<bool>{false, true, true, false}));
    ASSERT_EQ(lengths.size(), 4u);
    EXPECT_NEAR(lengths[0], 6.0f, 0.01f);
    EXPECT_GT(lengths[1], 6.2f);
    EXPECT_GT(lengths[2], 6.2f);
    EXPECT_NEAR(lengths[3], 6.0f, 0.01f);
}

TEST_F(NavMeshObstacleTest, AnAgentSwitchedToAndFromObstacleNeverStandsInItsOwnHole) {
    engine::GameObject& enemy = Create("Enemy");
    enemy.transform().SetPosition(Vector3(2, 0, 2));
    auto& agent = enemy.AddComponent<NavMeshAgent>();
    auto& obstacle = enemy.AddComponent<NavMeshObstacle>();
    obstacle.center = Vector3(0, 1, 0);
    obstacle.size = Vector3(1, 2, 1);
    obstacle.SetEnabled(false);
    const Vector3 home = agent.transform().position();

    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(testing::Message() << "switch " << i);
        // Standing: the agent goes off first, then the obstacle comes on; it carves where the enemy stands.
        agent.SetEnabled(false);
        obstacle.SetEnabled(true);
        StepFrames(1);
        EXPECT_TRUE(Carved(home));
        // Walking again, in either order of the two switches.
        if (i % 2 == 0) {
            obstacle.SetEnabled(false);
            agent.SetEnabled(true);
        } else {
            agent.SetEnabled(true);
            obstacle.SetEnabled(false);
        }
        EXPECT_TRUE(agent.isOnNavMesh());
        EXPECT_LT(Planar(agent.transform().position(), home), 1e-3f);
        EXPECT_FALSE(Carved(home));
        StepFrames(1);
        EXPECT_LT(Planar(agent.transform().position(), home), 1e-3f);
    }
    // An obstacle switched on beside its own active agent waits until the agent stops.
    obstacle.SetEnabled(true);
    StepFrames(1);
    EXPECT_FALSE(Carved(home));
    agent.SetEnabled(false);
    StepFrames(1);
    EXPECT_TRUE(Carved(home));
}

TEST_F(NavMeshObstacleTest, AWalkingAgentGoesAroundAnObstacleThatAppearsInItsWay) {
    NavMeshAgent& agent = Agent(Vector3(-6, 0, 0));
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, 0)));
    StepSeconds(0.5f);
    Obstacle(Vector3(0, 0, 0), 0.5f);
    float closest = 100.0f;
    for (int frame = 0; frame < 360 && Planar(agent.transform().position(), Vector3(6, 0, 0)) > 0.05f; ++frame) {
        StepFrames(1);
        closest = std::min(closest, Planar(agent.transform().position(), Vector3::zero()));
    }
    EXPECT_LT(Planar(agent.transform().position(), Vector3(6, 0, 0)), 0.1f);
    EXPECT_GT(closest, kHole - kSlack);
}

TEST_F(NavMeshObstacleTest, AnAgentCaughtByANewHoleStepsOutOfIt) {
    NavMeshAgent& agent = Agent(Vector3(3, 0, 3));
    Obstacle(Vector3(3.3f, 0, 3), 0.5f);
    StepFrames(1);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_GT(Planar(agent.transform().position(), Vector3(3.3f, 0, 3)), kHole - kSlack);
}

TEST_F(NavMeshObstacleTest, AMovedObstacleCarvesWhereItIsNow) {
    NavMeshObstacle& obstacle = Obstacle(Vector3(-3, 0, 0), 0.5f);
    StepFrames(1);
    EXPECT_TRUE(Carved(Vector3(-3, 0, 0)));
    obstacle.transform().SetPosition(Vector3(3, 0, 0));
    StepFrames(1);
    EXPECT_FALSE(Carved(Vector3(-3, 0, 0)));
    EXPECT_TRUE(Carved(Vector3(3, 0, 0)));

    // Destroyed at the end of the frame; the hole is filled at the next navigation step.
    engine::Object::Destroy(obstacle.gameObject());
    StepFrames(2);
    EXPECT_FALSE(Carved(Vector3(3, 0, 0)));
}

TEST_F(NavMeshObstacleTest, ABoxCarvesAlongItsTurn) {
    NavMeshObstacle& box = Obstacle(Vector3(0, 0, 0), 0.5f);
    box.shape = engine::NavMeshObstacleShape::Box;
    box.size = Vector3(8, 2, 0.5f);
    box.transform().SetRotation(engine::Quaternion::Euler(0, 45, 0));
    StepFrames(1);
    // Its length runs along its right axis, (1, 0, -1) turned by the yaw.
    EXPECT_TRUE(Carved(Vector3(2, 0, -2)));
    EXPECT_TRUE(Carved(Vector3(-2, 0, 2)));
    EXPECT_FALSE(Carved(Vector3(2, 0, 2)));
    EXPECT_FALSE(Carved(Vector3(-2, 0, -2)));
}

TEST_F(NavMeshObstacleTest, ABoxLongerThanItsTilesCarvesAllAlong) {
    // Corner to corner across the arena's 3 x 3 tiles: more than one tile-cache obstacle may touch.
    NavMeshObstacle& wall = Obstacle(Vector3(0, 0, 0), 0.5f);
    wall.shape = engine::NavMeshObstacleShape::Box;
    wall.size = Vector3(20, 2, 1);
    wall.transform().SetRotation(engine::Quaternion::Euler(0, -45, 0));
    StepFrames(1);
    const Vector3 along = wall.transform().right();
    for (float t = -8.0f; t <= 8.0f; t += 1.0f) {
        EXPECT_TRUE(Carved(along * t)) << "at " << t;
    }
}

}  // namespace
