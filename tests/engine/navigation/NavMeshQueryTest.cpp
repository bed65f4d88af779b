/*
 * Exercises the static queries of the navigation mesh: nearest point, path, ray, area names and
 * the avoidance setting. The fixture's constructor bakes one arena with a wall and a bridge of its
 * own area, and each test asks its questions of that fresh mesh. Expected positions allow for two
 * effects of baking: the mesh ends an agent radius short of walls and edges, and voxels round its
 * height and outline. Most queries both return a result and fill an output object, and the tests
 * check that the two agree.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAreas.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

constexpr int kBridgeArea = 3;

// A 20 x 20 floor with a wall across its middle (x = 0, z from -5 to 5), and east of it, past a 2-unit
// gap, a 10 x 10 island joined to the floor only by a bridge of its own area (x 9 to 13, z 2 to 4).
class NavMeshQueryTest : public gloam::testing::NavigationFixture {
protected:
    // The bridge overlaps the floor from x = 9 to 10 and the island from 12 to 13, which joins the
    // three into one mesh. The modifier has to be set before BuildSurface, because the bake reads
    // the area from it.
    NavMeshQueryTest() {
        Floor(Vector3(0, 0, 0), 20, 20);
        Wall(Vector3(0, 0, 0), Vector3(1, 2, 10));
        Floor(Vector3(17, 0, 0), 10, 10);
        engine::GameObject& bridge = Floor(Vector3(11, 0, 3), 4, 2);
        auto& area = bridge.AddComponent<engine::NavMeshModifier>();
        area.overrideArea = true;
        area.area = kBridgeArea;
        BuildSurface();
    }

    // An area is an index and a mask holds one bit for each: 1 << 3 is 8, so this is every bit
    // except 8.
    static constexpr int kNoBridge = ~(1 << kBridgeArea);

    // Whether segment a-b crosses the wall's footprint.
    static bool CrossesWall(Vector3 a, Vector3 b) {
        // Tests 101 evenly spaced points, which on a segment 8 long lie 0.08 apart, far less than
        // the wall's width of 1. The comparisons are strict, so touching a face does not count as
        // crossing.
        for (int i = 0; i <= 100; ++i) {
            Vector3 p = Vector3::Lerp(a, b, static_cast<float>(i) / 100.0f);
            if (engine::Mathf::Abs(p.x) < 0.5f && engine::Mathf::Abs(p.z) < 5.0f) return true;
        }
        return false;
    }
};

TEST_F(NavMeshQueryTest, SamplePositionMeasuresStraightDistanceUpToTheLimit) {
    struct Case {
        Vector3 point;
        float maxDistance;
        int areaMask;
        bool hit;
        float distance;
    };
    // The distances are rough, hence the wide tolerance below. From x = -13 the floor's edge at
    // -10 is 3 away, but the mesh begins about 0.6 further in, which gives 3.6. An infinite limit
    // is allowed, and an empty mask matches nothing even right above the floor.
    const std::vector<Case> cases = {
        {Vector3(-5, 0.5f, 3), 1.0f, NavMesh::AllAreas, true, 0.5f},
        {Vector3(-5, 3.0f, 3), 2.5f, NavMesh::AllAreas, false, 0.0f},  // 2.9 straight up: beyond the limit
        {Vector3(-5, 3.0f, 3), 3.5f, NavMesh::AllAreas, true, 3.0f},
        {Vector3(-13, 0, 3), 4.0f, NavMesh::AllAreas, true, 3.6f},  // beside the floor, past its edge
        {Vector3(-5, 40, 3), engine::Mathf::Infinity, NavMesh::AllAreas, true, 40.0f},
        {Vector3(-5, 0, 3), 1.0f, 0, false, 0.0f},
        {Vector3(11, 0, 3), 0.2f, kNoBridge, false, 0.0f},  // only the bridge is near
        {Vector3(11, 0, 3), 0.2f, 1 << kBridgeArea, true, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point (" << c.point.x << ", " << c.point.y << ", " << c.point.z << ")");
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.areaMask), c.hit);
        EXPECT_EQ(hit.hit, c.hit);
        if (!c.hit) continue;
        EXPECT_NEAR(hit.distance, c.distance, 0.35f);
        // This tolerance is tight because both values come from the same answer: the distance must
        // be the straight line to the reported point, however the mesh was rounded.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-4f);
    }
}

TEST_F(NavMeshQueryTest, SampleReportsTheAreaBitOfThePolygon) {
    // The hit carries a mask bit, 1 << 3 = 8, and not the area index 3.
    EXPECT_EQ(Sample(Vector3(11, 0, 3), 0.2f).mask, 1 << kBridgeArea);
    EXPECT_EQ(Sample(Vector3(-5, 0, 0), 0.2f).mask, 1 << engine::NavMeshAreas::kWalkable);
}

TEST_F(NavMeshQueryTest, AreasAreNamedLikeLayers) {
    using engine::NavMeshAreas;
    EXPECT_EQ(NavMeshAreas::NameToArea("Not Walkable"), NavMeshAreas::kNotWalkable);
    EXPECT_EQ(NavMeshAreas::NameToArea("Bridge"), -1);
    NavMeshAreas::SetAreaName(kBridgeArea, "Bridge");
    EXPECT_EQ(NavMeshAreas::NameToArea("Bridge"), kBridgeArea);
    EXPECT_EQ(NavMeshAreas::AreaToName(kBridgeArea), "Bridge");
    // Past the last area, reading gives an empty name while writing throws.
    EXPECT_EQ(NavMeshAreas::AreaToName(16), "");
    EXPECT_THROW(NavMeshAreas::SetAreaName(16, "Far"), std::invalid_argument);
    // Names are shared by the whole program, so they are put back before the test ends.
    NavMeshAreas::ResetNames();
    EXPECT_EQ(NavMeshAreas::NameToArea("Bridge"), -1);
}

TEST_F(NavMeshQueryTest, PathsAroundTheWallAreCompleteAndNeverCrossIt) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-4, 0, 0), Vector3(4, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.corners();
    // The straight line runs through the wall, so at least one corner must lie between the two
    // ends.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(Planar(corners.front(), Vector3(-4, 0, 0)), 0.01f);
    EXPECT_LT(Planar(corners.back(), Vector3(4, 0, 0)), 0.01f);
    for (std::size_t i = 1; i < corners.size(); ++i) EXPECT_FALSE(CrossesWall(corners[i - 1], corners[i]));
}

TEST_F(NavMeshQueryTest, AnAreaLeftOutOfTheMaskMakesThePathPartial) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(5, 0, 0), Vector3(17, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);

    // A partial path still returns true; only the status tells that the target was not reached.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(5, 0, 0), Vector3(17, 0, 0), kNoBridge, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // It ends at the reachable point closest to the target, on the floor's east edge.
    ASSERT_FALSE(path.corners().empty());
    // The floor ends at x = 10, and the agent radius of 0.5 plus rounding brings the mesh's edge
    // to about 9.4.
    EXPECT_LT(Planar(path.corners().back(), Vector3(9.4f, 0, 0)), 0.2f);
}

TEST_F(NavMeshQueryTest, EndsOffTheMeshGiveAnInvalidPathWithoutCorners) {
    NavMeshPath path;
    // The path starts out complete with one corner, so the checks show that a failed query clears
    // what was there before.
    path.Assign(NavMeshPathStatus::PathComplete, {Vector3::zero()});
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(-4, 0, 40), Vector3(4, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(-4, 0, 0), Vector3(4, 0, 40), NavMesh::AllAreas, path));
    EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavMeshQueryTest, RaycastStopsAtTheWallAndAtCarvedHoles) {
    NavMeshHit hit;
    // True means that something stopped the ray, not that the way is free.
    EXPECT_TRUE(NavMesh::Raycast(Vector3(-4, 0, 0), Vector3(4, 0, 0), hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    // The wall face is at x = -0.5; agents keep their radius from it.
    EXPECT_NEAR(hit.position.x, -1.0f, 0.2f);
    // From x = -4 to the mesh edge at -1 is 3 units, and the normal points back towards the start.
    EXPECT_NEAR(hit.distance, 3.0f, 0.2f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 0.05f);

    // At z = 7 the ray passes beyond the wall's end at z = 5, so it arrives and the hit holds the
    // target itself.
    EXPECT_FALSE(NavMesh::Raycast(Vector3(-4, 0, 7), Vector3(4, 0, 7), hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_LT(Planar(hit.position, Vector3(4, 0, 7)), 0.01f);

    // The hole is cut at the navigation step, so a frame must pass before the ray can meet it. Its
    // radius is 0.5 plus the agent's 0.5, which puts the edge at x = -1.
    Obstacle(Vector3(0, 0, 7), 0.5f);
    StepFrames(1);
    EXPECT_TRUE(NavMesh::Raycast(Vector3(-4, 0, 7), Vector3(4, 0, 7), hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -1.0f, 0.25f);
}

TEST_F(NavMeshQueryTest, RayFromOffTheMeshStopsWhereItStarts) {
    NavMeshHit hit;
    // A start off the mesh counts as blocked at once, with the start as the hit and no distance
    // travelled.
    EXPECT_TRUE(NavMesh::Raycast(Vector3(0, 0, 40), Vector3(4, 0, 0), hit, NavMesh::AllAreas));
    EXPECT_EQ(hit.position, Vector3(0, 0, 40));
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(NavMeshQueryTest, ArgumentsThatAreNotFiniteAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_THROW(NavMesh::SamplePosition(Vector3(nan, 0, 0), hit, 1.0f, NavMesh::AllAreas), std::invalid_argument);
    EXPECT_THROW(NavMesh::SamplePosition(Vector3::zero(), hit, -1.0f, NavMesh::AllAreas), std::invalid_argument);
    EXPECT_THROW(NavMesh::SamplePosition(Vector3::zero(), hit, nan, NavMesh::AllAreas), std::invalid_argument);
    // Infinity is refused as a coordinate, though SamplePosition accepts it as a distance limit.
    EXPECT_THROW(
        NavMesh::CalculatePath(Vector3::zero(), Vector3(0, engine::Mathf::Infinity, 0), NavMesh::AllAreas, path),
        std::invalid_argument);
    EXPECT_THROW(NavMesh::Raycast(Vector3(0, 0, nan), Vector3::zero(), hit, NavMesh::AllAreas), std::invalid_argument);
    EXPECT_THROW(NavMesh::SetAvoidancePredictionTime(-1.0f), std::invalid_argument);
}

TEST_F(NavMeshQueryTest, AvoidancePredictionTimeIsOneSettingForTheApplication) {
    // This needs the setting to be at its default of 2 when the test begins.
    EXPECT_FLOAT_EQ(NavMesh::avoidancePredictionTime(), 2.0f);
    NavMesh::SetAvoidancePredictionTime(3.0f);
    EXPECT_FLOAT_EQ(NavMesh::avoidancePredictionTime(), 3.0f);
}

}  // namespace
