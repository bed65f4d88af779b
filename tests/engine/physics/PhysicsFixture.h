/*
 * Shared ground for the physics tests: it builds placed objects with colliders and compares
 * vectors with a tolerance. Place creates an object through SceneFixture, and the Add helpers
 * attach a collider and return it, so calls can be nested and the result adjusted further.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {

inline std::string Describe(engine::Vector3 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

// The tolerance applies to each axis separately, not to the length of the difference. With the
// default, an error of 0.00009 on all three axes still passes. A failure prints both vectors.
inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    float error = std::max({std::abs(actual.x - expected.x), std::abs(actual.y - expected.y),
                            std::abs(actual.z - expected.z)});
    if (error <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(actual) << " is not " << Describe(expected);
}

// One fixed step per frame, and colliders made in one line.
class PhysicsFixture : public SceneFixture {
protected:
    // With the fixed step equal to the frame time, StepFrames(n) gives n physics steps, and tests
    // that count messages per step rely on this.
    PhysicsFixture() { engine::Time::SetFixedDeltaTime(kFrame); }

    engine::GameObject& Place(std::string name, engine::Vector3 position,
                              engine::Quaternion rotation = engine::Quaternion::identity(), int layer = 0) {
        engine::GameObject& object = Create(std::move(name));
        object.transform().SetPositionAndRotation(position, rotation);
        object.SetLayer(layer);
        return object;
    }

    engine::SphereCollider& AddSphere(engine::GameObject& object, float radius) {
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }

    // The size is given in full edge lengths, while the overlap queries take half extents.
    engine::BoxCollider& AddBox(engine::GameObject& object, engine::Vector3 size) {
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // Direction 0, 1 or 2 picks the local x, y or z axis. The height includes both caps: radius
    // 0.25 and height 2 put the cap centres 0.75 from the middle.
    engine::CapsuleCollider& AddCapsule(engine::GameObject& object, float radius, float height, int direction) {
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(radius);
        capsule.SetHeight(height);
        capsule.SetDirection(direction);
        return capsule;
    }
};

}  // namespace gloam::testing
