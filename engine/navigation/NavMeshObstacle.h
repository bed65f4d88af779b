#pragma once

#include <optional>

#include "engine/assets/EnumDescription.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/CarveShape.h"

namespace engine {

template <class T>
class Fields;

enum class NavMeshObstacleShape { Cylinder, Box };

inline EnumDescription<NavMeshObstacleShape> ReflectEnum(NavMeshObstacleShape) {
    return {"NavMeshObstacleShape", {{"Cylinder", NavMeshObstacleShape::Cylinder}, {"Box", NavMeshObstacleShape::Box}}};
}

// Cuts a hole into the navigation mesh while active and enabled, widened by the agent radius so that agents
// keep clear of it. Switching it on or off is seen by every navigation call after it, in the same frame.
// While an agent on the same object is active it does not carve: an agent never stands in its own hole.
class NavMeshObstacle final : public Behaviour {
public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Cylinder;
    Vector3 center;
    Vector3 size = Vector3::one();      // a cylinder is size.x across and size.y tall
    float carvingMoveThreshold = 0.1f;  // how far it moves or turns before it carves again

    float radius() const { return size.x * 0.5f; }
    void SetRadius(float radius);
    float height() const { return size.y; }
    void SetHeight(float height) { size.y = height; }

    // Where it carves now, in world space; none while it does not carve.
    std::optional<CarveShape> CarvingShape() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Fields<NavMeshObstacle>& fields);
};

}  // namespace engine
