/*
 * Covers the life of a baked surface: what goes into the bake, when it runs, how it fails, and
 * what agents do when the mesh goes, returns or changes. Surfaces are baked in two ways here, by a
 * direct call, which throws on bad input, or by the engine on scene load or at a navigation step.
 * Tests that call directly must place geometry and settings first. Those that switch a surface off
 * or on must step a frame before agents, or a returning mesh, catch up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace {

using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshBuildSettings;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::NavMeshSurface;
using engine::Vector3;

class NavMeshSurfaceTest : public gloam::testing::NavigationFixture {
protected:
    // A ramp 4 units long rising at `degrees`, its foot at x = 0.
    GameObject& Ramp(Vector3 foot, float degrees) {
        // Over a run of 4, 30 degrees rises about 2.31 and 60 degrees about 6.93.
        const float rise = 4.0f * std::tan(degrees * engine::Mathf::Deg2Rad);
        GameObject& ramp = Create("Ramp");
        ramp.transform().SetPosition(foot);
        // Two triangles share the diagonal from corner 0 to corner 2. The foot lies at the local
        // origin, so the object's position is where the ramp starts.
        ramp.AddComponent<engine::NavMeshGeometry>().SetMesh(
            {Vector3(0, 0, -2), Vector3(4, rise, -2), Vector3(4, rise, 2), Vector3(0, 0, 2)}, {0, 1, 2, 0, 2, 3});
        return ramp;
    }
};

TEST_F(NavMeshSurfaceTest, TheMeshIsBuiltWhenItsSceneLoads) {
    NavMeshAgent* agent = nullptr;
    LoadScene(1, "Arena", [&](engine::Scene&) {
        // The agent comes first in the scene: it finds its place once the mesh exists.
        agent = &Agent(Vector3(2, 0, 2));
        Floor(Vector3(0, 0, 0), 10, 10);
        // Nothing here asks for a build; loading the scene does it.
        Create("Surface").AddComponent<NavMeshSurface>();
    });
    EXPECT_TRUE(OnMesh(Vector3(0, 0, 0)));
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->isOnNavMesh());
    // An agent that comes before its mesh has to wait quietly, without a warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(NavMeshSurfaceTest, LayersAndModifiersChooseTheGeometry) {
    Floor(Vector3(0, 0, 0), 30, 30);
    // Raised platforms, each 4 x 4 with its top at y = 1.
    auto platform = [&](Vector3 at) -> GameObject& {
        // The box is 1 high, so raising its centre by 0.5 puts its top at y = 1.
        return Box("Platform", at + Vector3(0, 0.5f, 0), Vector3(4, 1, 4));
    };
    platform(Vector3(-8, 0, 0)).SetLayer(9);
    GameObject& ignored = platform(Vector3(0, 0, -8));
    ignored.AddComponent<engine::NavMeshModifier>().ignoreFromBuild = true;
    // The child has no modifier and stands in the same spot, so if only the parent were left out,
    // its top would still show up at y = 1.
    GameObject& child = platform(Vector3(0, 0, -8));
    child.transform().SetParent(ignored.transform());
    auto& blocked = platform(Vector3(8, 0, 0)).AddComponent<engine::NavMeshModifier>();
    blocked.overrideArea = true;
    blocked.area = engine::NavMeshAreas::kNotWalkable;
    platform(Vector3(0, 0, 8));

    auto& surface = Create("Surface").AddComponent<NavMeshSurface>();
    // Clears the bit of layer 9 and keeps all others; it has to be set before the build reads it.
    surface.layerMask = ~(1 << 9);
    surface.BuildNavMesh();

    EXPECT_TRUE(OnMesh(Vector3(0, 1, 8)));    // an ordinary platform's top
    EXPECT_FALSE(OnMesh(Vector3(-8, 1, 0)));  // left out by layer: nothing there, the floor shows through
    EXPECT_TRUE(OnMesh(Vector3(-8, 0, 0)));
    EXPECT_FALSE(OnMesh(Vector3(0, 1, -8)));  // left out with its child
    EXPECT_TRUE(OnMesh(Vector3(0, 0, -8)));
    EXPECT_FALSE(OnMesh(Vector3(8, 1, 0)));  // not walkable, yet it blocks the floor below
    EXPECT_FALSE(OnMesh(Vector3(8, 0, 0)));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(5, 0, 0), Vector3(11, 0, 0), NavMesh::AllAreas, path));
    // The blocked platform covers x from 6 to 10, right across the straight line, so the path
    // needs a corner on its way round.
    EXPECT_GT(path.corners().size(), 2u);
}

TEST_F(NavMeshSurfaceTest, TheSlopeLimitDecidesWhichRampsAreWalkable) {
    Floor(Vector3(0, 0, 0), 30, 30);
    Ramp(Vector3(-8, 0, 0), 30.0f);
    Ramp(Vector3(4, 0, 0), 60.0f);
    BuildSurface();
    // Both heights are taken halfway up, 2 units from the foot: about 1.15 at x = -6 and 3.46 at x
    // = 6. The test holds as long as the default slope limit lies between 30 and 60 degrees.
    const float gentleTop = 2.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    const float steepTop = 2.0f * std::tan(60.0f * engine::Mathf::Deg2Rad);
    EXPECT_TRUE(OnMesh(Vector3(-6, gentleTop, 0)));
    EXPECT_FALSE(OnMesh(Vector3(6, steepTop, 0)));
}

TEST_F(NavMeshSurfaceTest, BadSettingsAndGeometryAreReportedByName) {
    Floor(Vector3(0, 0, 0), 10, 10);
    struct Case {
        const char* field;
        std::function<void(NavMeshBuildSettings&)> spoil;
    };
    const std::vector<Case> cases = {
        {"agentRadius", [](NavMeshBuildSettings& s) { s.agentRadius = 0.0f; }},
        {"agentHeight", [](NavMeshBuildSettings& s) { s.agentHeight = -1.0f; }},
        {"agentClimb", [](NavMeshBuildSettings& s) { s.agentClimb = 5.0f; }},
        {"agentSlope", [](NavMeshBuildSettings& s) { s.agentSlope = 90.0f; }},
        {"voxelSize", [](NavMeshBuildSettings& s) { s.voxelSize = std::nanf(""); }},
        {"tileSize", [](NavMeshBuildSettings& s) { s.tileSize = 250; }},
    };
    // A good build comes first, so that the failures below have a mesh to leave standing.
    NavMeshSurface& surface = BuildSurface();
    ASSERT_TRUE(surface.hasData());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Starting from the defaults each time leaves one bad field, so the error can name no
        // other. The agentClimb case is finite and positive, but above the default agentHeight of
        // 2.
        surface.settings = NavMeshBuildSettings{};
        c.spoil(surface.settings);
        try {
            surface.BuildNavMesh();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
            // The message must name the object as well as the field, since a scene can hold
            // several surfaces.
            EXPECT_NE(std::string(e.what()).find("Surface"), std::string::npos) << e.what();
        }
    }
    surface.settings = NavMeshBuildSettings{};

    auto& geometry = Create("Broken").AddComponent<engine::NavMeshGeometry>();
    // SetMesh checks at once: with a single vertex, 0 is the only valid index.
    EXPECT_THROW(geometry.SetMesh({Vector3::zero()}, {0, 0, 1}), std::invalid_argument);
    // Writing the fields directly goes round SetMesh, so the two indices, too few for a triangle,
    // are caught only by the build.
    geometry.shape = engine::NavMeshBuildSourceShape::Mesh;
    geometry.triangles = {0, 1};
    try {
        surface.BuildNavMesh();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'Broken'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("triangles"), std::string::npos) << e.what();
    }
    // Destroy takes effect at the end of the frame. Without the step, the next build would still
    // meet this object and complain about it instead of the modifier.
    engine::Object::Destroy(geometry.gameObject());
    StepFrames(1);

    auto& modifier = Create("Marked").AddComponent<engine::NavMeshModifier>();
    modifier.overrideArea = true;
    modifier.area = 20;
    try {
        surface.BuildNavMesh();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'Marked'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("area 20"), std::string::npos) << e.what();
    }
    // The mesh built before any of these stays.
    EXPECT_TRUE(surface.hasData());
    EXPECT_TRUE(OnMesh(Vector3(0, 0, 0)));
}

TEST_F(NavMeshSurfaceTest, ABuildThatFailsOnSceneLoadIsLoggedAndLeavesNoMesh) {
    LoadScene(1, "Arena", [&](engine::Scene&) {
        Floor(Vector3(0, 0, 0), 10, 10);
        // Unlike a direct call, a bake during loading must not throw, or the scene would fail with
        // it; the error goes to the log.
        Create("Surface").AddComponent<NavMeshSurface>().settings.agentSlope = -5.0f;
        // The mask selects layer 20, where nothing stands. Finding no geometry is only a warning,
        // apart from the other surface's error.
        Create("Empty").AddComponent<NavMeshSurface>().layerMask = 1 << 20;
    });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "agentSlope"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no walkable geometry"));
    EXPECT_FALSE(OnMesh(Vector3(0, 0, 0)));
    // A frame has to run through with no mesh in place.
    StepFrames(1);
}

TEST_F(NavMeshSurfaceTest, ASurfaceSwitchedOffTakesItsMeshAwayUntilItReturns) {
    Floor(Vector3(0, 0, 0), 20, 20);
    NavMeshSurface& surface = BuildSurface();
    NavMeshAgent& agent = Agent(Vector3(-6, 0, 0));
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, 0)));

    // Queries lose the mesh at once, while the agent notices, and drops its path, at the next
    // navigation step.
    surface.SetEnabled(false);
    EXPECT_FALSE(OnMesh(Vector3(0, 0, 0)));
    StepFrames(1);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());

    // Built again at the navigation step, never by a query.
    surface.SetEnabled(true);
    EXPECT_FALSE(OnMesh(Vector3(0, 0, 0)));
    StepFrames(1);
    EXPECT_TRUE(OnMesh(Vector3(0, 0, 0)));
    // The agent is back on the mesh with no call made on it.
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavMeshSurfaceTest, ARebuiltMeshKeepsAgentsOnTheirWay) {
    Floor(Vector3(0, 0, 0), 20, 20);
    NavMeshSurface& surface = BuildSurface();
    NavMeshAgent& agent = Agent(Vector3(-6, 0, 0));
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, 0)));
    // Half a second of walking puts the agent under way before the mesh changes beneath it.
    StepSeconds(0.5f);

    Wall(Vector3(0, 0, 0), Vector3(1, 2, 10));
    // The path is planned anew within this call, since the checks follow without a frame between.
    surface.BuildNavMesh();
    EXPECT_TRUE(agent.hasPath());
    // The whole straight way was 12 units and part of it is already walked, so more than 12 left
    // can only be the detour round the wall.
    EXPECT_GT(agent.remainingDistance(), 12.0f);
    StepSeconds(8.0f);
    EXPECT_LT(Planar(agent.transform().position(), Vector3(6, 0, 0)), 0.1f);
}

TEST_F(NavMeshSurfaceTest, AnAgentKeptAcrossLoadsStandsOnTheNextScenesMesh) {
    // No mesh exists yet; the agent has to find its place when the first scene brings one.
    NavMeshAgent& hero = Agent(Vector3(1, 0, 1), "Hero");
    engine::Object::DontDestroyOnLoad(hero.gameObject());
    auto arena = [&](float height) {
        // The height is captured by value because the outer parameter is gone by the time the load
        // calls this.
        return [this, height](engine::Scene&) {
            Box("Floor", Vector3(0, height - 0.5f, 0), Vector3(10, 1, 10));
            Create("Surface").AddComponent<NavMeshSurface>();
        };
    };
    LoadScene(1, "Low", arena(0.0f));
    EXPECT_TRUE(hero.isOnNavMesh());
    EXPECT_NEAR(hero.transform().position().y, 0.0f, 0.1f);

    LoadScene(2, "High", arena(1.0f));
    EXPECT_TRUE(hero.isOnNavMesh());
    // The new floor is one unit higher, so the agent must have been moved up to it, not just
    // marked as on a mesh.
    EXPECT_NEAR(hero.transform().position().y, 1.0f, 0.1f);
}

// A scene loaded again builds from the same geometry (the mesh's layers are then reused); a scene whose
// geometry differs in the least gets its own mesh.
TEST_F(NavMeshSurfaceTest, ASceneLoadedAgainWalksAsBeforeAndChangedGeometryIsNeverTakenForIt) {
    auto arena = [this](float wallX) {
        return [this, wallX](engine::Scene&) {
            Floor(Vector3(0, 0, 0), 20, 20);
            // The wall covers z from -8 to 8 on a floor that reaches 10, so after the agent radius
            // is taken from both sides, a gap of about 1 is left at each end.
            Wall(Vector3(wallX, 0, 0), Vector3(1, 2, 16));
            Create("Surface").AddComponent<NavMeshSurface>();
        };
    };
    // Adds up the distances between neighbouring corners; a path with fewer than two corners gives
    // 0.
    auto length = [](Vector3 from, Vector3 to) {
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
        float total = 0.0f;
        for (std::size_t i = 1; i < path.corners().size(); ++i) {
            total += Vector3::Distance(path.corners()[i - 1], path.corners()[i]);
        }
        return total;
    };
    LoadScene(1, "Arena", arena(0.0f));
    const float first = length(Vector3(-5, 0, 0), Vector3(5, 0, 0));
    LoadScene(1, "Arena", arena(0.0f));
    // The same geometry must give the same path, so this comparison allows only float rounding.
    EXPECT_FLOAT_EQ(length(Vector3(-5, 0, 0), Vector3(5, 0, 0)), first);
    EXPECT_FALSE(OnMesh(Vector3(0, 0, 0))) << "the wall is still there";
    // Scene number and name are unchanged and only the wall has moved, so layers reused by scene
    // instead of by geometry would leave the old wall at x = 0.
    LoadScene(1, "Arena", arena(3.0f));
    EXPECT_TRUE(OnMesh(Vector3(0, 0, 0))) << "the wall moved away";
    EXPECT_FALSE(OnMesh(Vector3(3, 0, 0)));
}

}  // namespace
