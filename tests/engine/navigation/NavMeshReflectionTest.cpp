/*
 * Checks that the navigation components can be found by class name and filled from JSON, as data
 * files do. Each part adds a component, applies a small JSON object to it and reads the fields
 * back, including ones the JSON leaves out. The last part feeds in a bad enum name and expects an
 * error that points to the field.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace {

using engine::FromJson;
using engine::ToJson;
using engine::Vector3;
using nlohmann::json;

class NavMeshReflectionTest : public gloam::testing::NavigationFixture {};

TEST_F(NavMeshReflectionTest, TheComponentsReadTheirFieldsFromDataFiles) {
    // The null check comes first because the next line reads through the pointer; a class without
    // addComponent could be found but not added by name.
    for (const char* name :
         {"NavMeshSurface", "NavMeshAgent", "NavMeshObstacle", "NavMeshModifier", "NavMeshGeometry"}) {
        const engine::ClassInfo* info = engine::ClassRegistry::Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->addComponent) << name;
    }
    engine::GameObject& object = Create("Enemy");
    auto& surface = object.AddComponent<engine::NavMeshSurface>();
    FromJson(json{{"settings", {{"agentRadius", 0.3}, {"tileSize", 32}}}, {"layerMask", 5}, {"defaultArea", 3}},
             surface);
    EXPECT_FLOAT_EQ(surface.settings.agentRadius, 0.3f);
    EXPECT_EQ(surface.settings.tileSize, 32);
    // The JSON's settings object names only two values, so this one must keep its default: a
    // nested object is merged in, not replaced whole.
    EXPECT_FLOAT_EQ(surface.settings.agentHeight, 2.0f);
    EXPECT_EQ(surface.layerMask, 5);
    EXPECT_EQ(surface.defaultArea, 3);

    auto& agent = object.AddComponent<engine::NavMeshAgent>();
    FromJson(json{{"speed", 5}, {"avoidancePriority", 10}, {"updateRotation", false}, {"enabled", false}}, agent);
    EXPECT_FLOAT_EQ(agent.speed, 5.0f);
    EXPECT_EQ(agent.avoidancePriority, 10);
    EXPECT_FALSE(agent.updateRotation);
    EXPECT_FALSE(agent.enabled());
    // Never set above, so writing the agent out includes fields that still hold their defaults.
    EXPECT_EQ(ToJson(agent)["stoppingDistance"], 0.0);

    auto& obstacle = object.AddComponent<engine::NavMeshObstacle>();
    FromJson(json{{"shape", "Box"}, {"size", {2, 1, 2}}, {"center", {0, 0.5, 0}}}, obstacle);
    EXPECT_EQ(obstacle.shape, engine::NavMeshObstacleShape::Box);
    EXPECT_EQ(obstacle.size, Vector3(2, 1, 2));
    // The height follows from the box's size, whose y is 1.
    EXPECT_FLOAT_EQ(obstacle.height(), 1.0f);

    auto& geometry = Create("Ground").AddComponent<engine::NavMeshGeometry>();
    FromJson(json{{"shape", "Mesh"}, {"vertices", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}}, {"triangles", {0, 1, 2}}},
             geometry);
    EXPECT_EQ(geometry.shape, engine::NavMeshBuildSourceShape::Mesh);
    EXPECT_EQ(geometry.vertices.size(), 3u);
    EXPECT_EQ(geometry.triangles, (std::vector<int>{0, 1, 2}));

    auto& modifier = geometry.gameObject().AddComponent<engine::NavMeshModifier>();
    FromJson(json{{"overrideArea", true}, {"area", 3}}, modifier);
    EXPECT_TRUE(modifier.overrideArea);
    EXPECT_EQ(modifier.area, 3);

    // Another kind of exception would pass this handler and fail the test. ADD_FAILURE records the
    // missing error without throwing, so it cannot be mistaken for one.
    try {
        FromJson(json{{"shape", "Sphere"}}, obstacle);
        ADD_FAILURE() << "no error";
    } catch (const engine::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("shape"), std::string::npos) << e.what();
    }
}

}  // namespace
