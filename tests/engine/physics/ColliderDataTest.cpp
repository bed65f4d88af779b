/*
 * These tests check that collider settings survive the trip between JSON, live components and
 * copies. ClassRegistry supplies the field list and the factory for a class name, FromJson writes
 * the fields into the component, and a physics query then shows that the loaded shape is the one
 * in use. ToJson and CopyReflectedFields carry the same fields back out and across. A value that
 * cannot be used must raise a DataError that names its field.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using nlohmann::json;

class ColliderDataTest : public gloam::testing::PhysicsFixture {};

// The class name has to be registered, because the result of Find is used directly. Names come
// back in registration order, and the vector comparisons in the test depend on that order.
std::vector<std::string> FieldNames(const char* className) {
    std::vector<std::string> names;
    for (const auto& field : engine::ClassRegistry::Find(className)->fields) names.push_back(field.name);
    return names;
}

TEST_F(ColliderDataTest, ScenesNameEveryColliderAndItsFields) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(FieldNames("SphereCollider"), (Names{"enabled", "isTrigger", "center", "radius"}));
    EXPECT_EQ(FieldNames("BoxCollider"), (Names{"enabled", "isTrigger", "center", "size"}));
    EXPECT_EQ(FieldNames("CapsuleCollider"), (Names{"enabled", "isTrigger", "center", "radius", "height", "direction"}));
    EXPECT_EQ(FieldNames("CharacterController"), (Names{"enabled", "isTrigger", "center", "radius", "height"}));
    EXPECT_TRUE(FieldNames("Rigidbody").empty());

    engine::GameObject& object = Place("Authored", engine::Vector3::zero());
    engine::Component& added = engine::ClassRegistry::Find("CapsuleCollider")->addComponent(object);
    // The factory returns the base type. A cast to a reference throws when the type differs, so a
    // wrong factory fails the test here.
    auto& capsule = dynamic_cast<engine::CapsuleCollider&>(added);
    engine::FromJson(json::parse(R"({"isTrigger": true, "center": [0, 1, 0], "radius": 0.25, "height": 4,
                                     "direction": 2})"),
                     capsule);
    EXPECT_TRUE(capsule.isTrigger());
    EXPECT_EQ(capsule.direction(), 2);
    // The world sees the loaded shape: along z from -2 to 2, centred one up.
    EXPECT_EQ(engine::Physics::OverlapSphere({0, 1, 1.9f}, 0.01f).size(), 1u);
    EXPECT_EQ(engine::Physics::OverlapSphere({0, 0, 0}, 0.01f).size(), 0u);

    json written = engine::ToJson(capsule);
    EXPECT_EQ(written["height"], 4);
    EXPECT_EQ(written["center"], json::parse("[0, 1, 0]"));
    auto& copy = Place("Copy", engine::Vector3::zero()).AddComponent<engine::CapsuleCollider>();
    engine::CopyReflectedFields(capsule, copy);
    EXPECT_EQ(copy.height(), 4);
    EXPECT_TRUE(copy.isTrigger());
}

TEST_F(ColliderDataTest, BadValuesInAFileNameTheField) {
    auto& sphere = Place("Pickup", engine::Vector3::zero()).AddComponent<engine::SphereCollider>();
    try {
        engine::FromJson(json::parse(R"({"radius": -2})"), sphere);
        FAIL() << "expected a DataError";
    } catch (const engine::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("radius"), std::string::npos) << e.what();
    }
    // 0.5 is the radius the sphere had before loading, so the refused -2 left it unchanged.
    EXPECT_EQ(sphere.radius(), 0.5f);
    EXPECT_THROW(engine::FromJson(json::parse(R"({"enabled": "yes"})"), sphere), engine::DataError);
}

}  // namespace
