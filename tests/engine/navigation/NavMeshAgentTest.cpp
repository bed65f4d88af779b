/*
 * Drives agents over a small built navigation surface and checks where they end up, what their
 * path reports and how fast they move. Each test places agents, gives them orders and then steps
 * frames; queries such as hasPath answer at once, while walking, turning and pushing apart happen
 * during the stepped frames. Routes at z = 7 pass clear of the wall, and routes at z = 0 have to
 * deal with it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshPathStatus;
using engine::Vector3;

// A 20 x 20 floor with a wall across its middle (x = 0, z from -5 to 5) and, past a 2-unit gap to the east,
// an island that no path reaches.
class NavMeshAgentTest : public gloam::testing::NavigationFixture {
protected:
    // The surface is built last, once both floors and the wall are in place. The main floor ends
    // at x = 10 and the island begins at 12, which makes the gap.
    NavMeshAgentTest() {
        Floor(Vector3(0, 0, 0), 20, 20);
        Wall(Vector3(0, 0, 0), Vector3(1, 2, 10));
        Floor(Vector3(17, 0, 0), 10, 10);
        BuildSurface();
    }

    // Strict comparisons, so a position exactly on a wall face does not count as inside. Height is
    // ignored.
    static bool InWall(Vector3 p) { return engine::Mathf::Abs(p.x) < 0.5f && engine::Mathf::Abs(p.z) < 5.0f; }

    // Steps frames until the agent stops moving along its path, or the time runs out.
    void WalkUntilStill(NavMeshAgent& agent, float maxSeconds = 10.0f) {
        for (float t = 0; t < maxSeconds; t += kFrame) {
            StepFrames(1);
            EXPECT_FALSE(InWall(agent.transform().position()));
            // The first half second is exempt, because an agent that has not yet picked up speed
            // would otherwise be taken for one that has arrived.
            if (t > 0.5f && agent.velocity().magnitude() < 1e-3f) return;
        }
    }
};

TEST_F(NavMeshAgentTest, SetDestinationAnswersInTheCallAndTheAgentWalksAroundTheWall) {
    NavMeshAgent& agent = Agent(Vector3(-4, 0, 0));
    ASSERT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);

    ASSERT_TRUE(agent.SetDestination(Vector3(4, 0, 0)));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    // Around the wall's end: well over the straight 8 units.
    EXPECT_GT(agent.remainingDistance(), 12.0f);

    WalkUntilStill(agent);
    EXPECT_LT(Planar(agent.transform().position(), Vector3(4, 0, 0)), 0.1f);
    EXPECT_LT(agent.remainingDistance(), 0.1f);
    EXPECT_LT(agent.velocity().magnitude(), 1e-3f);
}

TEST_F(NavMeshAgentTest, TheAgentStopsAtItsStoppingDistance) {
    struct Case {
        float stoppingDistance;
        bool autoBraking;
    };
    // Braking may change how the agent slows down but not where it stops, so both settings share
    // one expected distance.
    for (Case c : {Case{0.0f, true}, Case{0.0f, false}, Case{2.0f, true}, Case{2.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "stopping " << c.stoppingDistance << " braking " << c.autoBraking);
        NavMeshAgent& agent = Agent(Vector3(-8, 0, 7));
        agent.stoppingDistance = c.stoppingDistance;
        agent.autoBraking = c.autoBraking;
        ASSERT_TRUE(agent.SetDestination(Vector3(8, 0, 7)));
        WalkUntilStill(agent);
        EXPECT_NEAR(agent.remainingDistance(), c.stoppingDistance, 0.1f);
        EXPECT_NEAR(Planar(agent.transform().position(), Vector3(8, 0, 7)), c.stoppingDistance, 0.1f);
        engine::Object::Destroy(agent.gameObject());
        // The frame lets the destroyed agent go before the next case puts a new one on the same
        // spot, where two touching agents would push each other apart.
        StepFrames(1);
    }
}

TEST_F(NavMeshAgentTest, AgentsMoveAfterTheBehavioursUpdateInTheSameFrame) {
    NavMeshAgent& agent = Agent(Vector3(-8, 0, 7));
    auto& probe = Probe();
    Vector3 atUpdate, atLateUpdate;
    probe.onUpdate = [&] {
        // The path is requested once, in the first update. By the second frame the agent is
        // walking, so a move between the two callbacks shows up as a larger x in the late one.
        if (!agent.hasPath()) agent.SetDestination(Vector3(8, 0, 7));
        atUpdate = agent.transform().position();
    };
    probe.onLateUpdate = [&] { atLateUpdate = agent.transform().position(); };
    StepFrames(2);
    EXPECT_GT(atLateUpdate.x, atUpdate.x);
    EXPECT_GT(agent.velocity().x, 0.0f);
}

TEST_F(NavMeshAgentTest, IsStoppedHaltsAtOnceAndKeepsThePath) {
    NavMeshAgent& agent = Agent(Vector3(-8, 0, 7));
    ASSERT_TRUE(agent.SetDestination(Vector3(8, 0, 7)));
    StepSeconds(1.0f);
    // Makes sure there is real speed to lose; without it the checks on stopping could pass with an
    // agent that never started.
    ASSERT_GT(agent.velocity().magnitude(), 1.0f);

    agent.SetIsStopped(true);
    // No frame has run since the call, so the velocity has to be cleared in the call itself.
    EXPECT_EQ(agent.velocity(), Vector3::zero());
    const Vector3 stoppedAt = agent.transform().position();
    const float remaining = agent.remainingDistance();
    StepSeconds(1.0f);
    EXPECT_EQ(agent.transform().position(), stoppedAt);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FLOAT_EQ(agent.remainingDistance(), remaining);

    // The walk resumes on the kept path, with no new SetDestination.
    agent.SetIsStopped(false);
    WalkUntilStill(agent);
    EXPECT_LT(Planar(agent.transform().position(), Vector3(8, 0, 7)), 0.1f);
}

TEST_F(NavMeshAgentTest, ResetPathReadsAsNoPathAndTheAgentStays) {
    NavMeshAgent& agent = Agent(Vector3(-8, 0, 7));
    ASSERT_TRUE(agent.SetDestination(Vector3(8, 0, 7)));
    StepSeconds(1.0f);
    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathInvalid);
    // One frame passes before the position is sampled; from there on the agent may not drift.
    StepFrames(1);
    const Vector3 at = agent.transform().position();
    StepSeconds(1.0f);
    EXPECT_EQ(agent.transform().position(), at);
    EXPECT_EQ(agent.velocity(), Vector3::zero());
}

TEST_F(NavMeshAgentTest, ABlockedAgentHasAboutNoVelocity) {
    // Walking to the island ends at the gap's edge: a partial path it cannot finish.
    NavMeshAgent& walker = Agent(Vector3(5, 0, 0), "Walker");
    ASSERT_TRUE(walker.SetDestination(Vector3(17, 0, 0)));
    EXPECT_EQ(walker.pathStatus(), NavMeshPathStatus::PathPartial);
    // Pushing into the wall with Move every frame goes nowhere.
    NavMeshAgent& pusher = Agent(Vector3(-1, 0, 0), "Pusher");
    // An offset of 3.5 units a second towards +x, applied each frame while the agent has no path
    // of its own.
    Probe().onUpdate = [&] { pusher.Move(Vector3(3.5f * kFrame, 0, 0)); };

    StepSeconds(4.0f);
    EXPECT_TRUE(walker.hasPath());
    // The agent's centre stops a little over half a unit short of the floor's edge at x = 10.
    EXPECT_NEAR(walker.transform().position().x, 9.4f, 0.3f);
    EXPECT_LT(walker.velocity().magnitude(), 0.05f);
    // Velocity reflects the ground actually covered, not the offset asked for. The wall face is at
    // -0.5, so the centre stays about half a unit away from it, at -1.
    EXPECT_LT(pusher.velocity().magnitude(), 0.05f);
    EXPECT_NEAR(pusher.transform().position().x, -1.0f, 0.2f);
}

TEST_F(NavMeshAgentTest, MoveSlidesAlongAWallAndStaysOnTheSurface) {
    NavMeshAgent& agent = Agent(Vector3(-1.5f, 0, 0));
    const float floorHeight = agent.transform().position().y;
    // The target would be x = -0.5, up 3 and z = 1. The wall holds x at about -1, z is taken in
    // full, and the upward part is dropped because the agent stays on the surface.
    agent.Move(Vector3(1.0f, 3.0f, 1.0f));
    const Vector3 at = agent.transform().position();
    EXPECT_NEAR(at.x, -1.0f, 0.15f);
    EXPECT_NEAR(at.z, 1.0f, 0.15f);
    EXPECT_NEAR(at.y, floorHeight, 0.05f);

    // With a path the offset is taken too, and the path is kept.
    ASSERT_TRUE(agent.SetDestination(Vector3(-8, 0, 1)));
    agent.Move(Vector3(-1.0f, 0, 0));
    EXPECT_NEAR(agent.transform().position().x, -2.0f, 0.15f);
    EXPECT_TRUE(agent.hasPath());
    // The remaining distance follows the new position: from x = -2 to -8 is 6.
    EXPECT_NEAR(agent.remainingDistance(), 6.0f, 0.15f);
}

TEST_F(NavMeshAgentTest, OffTheMeshEveryCallIsASafeNoOp) {
    NavMeshAgent& agent = Agent(Vector3(-8, 0, 7));
    ASSERT_TRUE(agent.SetDestination(Vector3(8, 0, 7)));
    // A failed warp still moves the object, to a place without a surface, and the old path is
    // lost.
    EXPECT_FALSE(agent.Warp(Vector3(0, 0, 40)));
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_EQ(agent.transform().position(), Vector3(0, 0, 40));
    EXPECT_FALSE(agent.hasPath());

    EXPECT_FALSE(agent.SetDestination(Vector3(8, 0, 7)));
    agent.Move(Vector3(1, 0, 0));
    engine::NavMeshPath path;
    EXPECT_FALSE(agent.CalculatePath(Vector3(8, 0, 7), path));
    StepSeconds(1.0f);
    EXPECT_EQ(agent.transform().position(), Vector3(0, 0, 40));
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_EQ(agent.velocity(), Vector3::zero());

    // Half a unit above the floor is near enough to find the surface, and the agent is set down on
    // it.
    EXPECT_TRUE(agent.Warp(Vector3(-8, 0.5f, 7)));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, ADisabledAgentNeitherAnswersNorMoves) {
    NavMeshAgent& agent = Agent(Vector3(-8, 0, 7));
    ASSERT_TRUE(agent.SetDestination(Vector3(8, 0, 7)));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.SetDestination(Vector3(8, 0, 7)));
    // This spot is on the floor and Warp still refuses, so being disabled is the reason, not the
    // place.
    EXPECT_FALSE(agent.Warp(Vector3(-7, 0, 7)));
    const Vector3 at = agent.transform().position();
    StepSeconds(0.5f);
    EXPECT_EQ(agent.transform().position(), at);

    // Enabled again it stands where its object is, without the old path.
    agent.transform().SetPosition(Vector3(-6, 0, 7));
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(Planar(agent.transform().position(), Vector3(-6, 0, 7)), 1e-3f);
}

TEST_F(NavMeshAgentTest, TouchingAgentsPartAndTheLowerPriorityNumberHoldsItsPlace) {
    struct Case {
        int priorityA;
        int priorityB;
        float shareA;
    };
    // The agents start 0.4 apart and must end 1.0 apart, so 0.6 is shared out. Equal priorities
    // move 0.3 each; with 0 against 50, A stays and B moves the full 0.6; with 50 against 10, A
    // does all the moving.
    for (Case c : {Case{50, 50, 0.5f}, Case{0, 50, 0.0f}, Case{50, 10, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "priorities " << c.priorityA << " and " << c.priorityB);
        NavMeshAgent& a = Agent(Vector3(-6, 0, 7), "A");
        NavMeshAgent& b = Agent(Vector3(-5.6f, 0, 7), "B");
        a.avoidancePriority = c.priorityA;
        b.avoidancePriority = c.priorityB;
        // A single frame has to resolve the whole overlap, not just a part of it.
        StepFrames(1);
        const Vector3 pa = a.transform().position();
        const Vector3 pb = b.transform().position();
        EXPECT_NEAR(Planar(pa, pb), 1.0f, 0.01f);
        EXPECT_NEAR(-6.0f - pa.x, 0.6f * c.shareA, 0.01f);
        EXPECT_NEAR(pb.x + 5.6f, 0.6f * (1.0f - c.shareA), 0.01f);
        engine::Object::Destroy(a.gameObject());
        engine::Object::Destroy(b.gameObject());
        StepFrames(1);
    }
}

TEST_F(NavMeshAgentTest, TheAgentTurnsTowardItsWalkAtItsAngularSpeed) {
    NavMeshAgent& agent = Agent(Vector3(-8, 0, 7));
    agent.angularSpeed = 90.0f;
    ASSERT_TRUE(agent.SetDestination(Vector3(8, 0, 7)));
    StepFrames(30);
    // Half a second at 90 degrees a second: half way from +z to +x.
    EXPECT_NEAR(agent.transform().eulerAngles().y, 45.0f, 2.0f);
    // Another second would allow 90 degrees more, but the turn stops once the agent faces its
    // walking direction at 90.
    StepSeconds(1.0f);
    EXPECT_NEAR(agent.transform().eulerAngles().y, 90.0f, 0.5f);

    NavMeshAgent& still = Agent(Vector3(-8, 0, 5), "Still");
    // With this off, the agent walks towards +x and keeps the rotation it was placed with.
    still.updateRotation = false;
    ASSERT_TRUE(still.SetDestination(Vector3(-4, 0, 5)));
    StepSeconds(0.5f);
    EXPECT_EQ(still.transform().rotation(), engine::Quaternion::identity());
}

TEST_F(NavMeshAgentTest, CalculatePathFromTheAgentLeavesItsOwnPathAlone) {
    NavMeshAgent& agent = Agent(Vector3(-4, 0, 0));
    engine::NavMeshPath path;
    EXPECT_TRUE(agent.CalculatePath(Vector3(4, 0, 0), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(agent.hasPath());
    // The same path object is used again and takes the new result. The call returns true for a
    // partial path too, so callers have to read the status to know whether the target is reached.
    EXPECT_TRUE(agent.CalculatePath(Vector3(17, 0, 0), path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

}  // namespace
