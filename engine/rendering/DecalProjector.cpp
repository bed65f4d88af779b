/*
 * Works out where a flat mesh lies on the ground beneath an object, and which mesh that is.
 * Placement casts a ray down and builds a matrix from the hit, while ShownMesh supplies the shape.
 * Neither stores a result, so each call looks at the world afresh.
 */
#include "engine/rendering/DecalProjector.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/rendering/MeshFilter.h"

namespace engine {
namespace {

// The ray starts this far above the object, so ground level with its feet is still found.
constexpr float kCastHeadroom = 0.5f;

// Built on the first call and shared by later ones. The texture coordinates are each corner's x
// and z plus 0.5.
std::shared_ptr<const Mesh> UnitSquare() {
    static const std::shared_ptr<const Mesh> square = [] {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetGeometry({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}, {0, 1, 2, 0, 2, 3},
                          {}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        return mesh;
    }();
    return square;
}

}  // namespace

std::shared_ptr<const Mesh> DecalProjector::ShownMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter != nullptr && filter->sharedMesh != nullptr) return filter->sharedMesh;
    return UnitSquare();
}

Matrix4x4 DecalProjector::Placement() const {
    const Transform& own = transform();
    Vector3 point = own.position();
    Vector3 normal = Vector3::up();
    RaycastHit hit;
    // The headroom is added to the length too, so with a projectionDepth of 2 the ray is 2.5 long
    // and ends 2 below the object. On a miss, point and normal keep the values set above.
    if (Physics::Raycast(point + Vector3::up() * kCastHeadroom, Vector3::down(), hit, kCastHeadroom + projectionDepth,
                         groundLayers, QueryTriggerInteraction::Ignore)) {
        point = hit.point;
        normal = hit.normal;
    }
    const Vector3 forward = own.forward();
    const float yaw = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
    // The right factor acts first: the mesh turns by its yaw while flat, then tilts onto the
    // normal. A forward of (1, 0, 0) gives a yaw of 90 degrees.
    const Quaternion rotation = Quaternion::FromToRotation(Vector3::up(), normal) * Quaternion::Euler(0.0f, yaw, 0.0f);
    const Vector3 scale = own.lossyScale();
    return Matrix4x4::TRS(point + normal * lift, rotation, Vector3(size.x * scale.x, 1.0f, size.y * scale.z));
}

void DecalProjector::Reflect(Fields<DecalProjector>& fields) {
    fields.Base<MeshRenderer>();
    fields.Field("size", &DecalProjector::size);
    fields.Field("projectionDepth", &DecalProjector::projectionDepth);
    fields.Field("groundLayers", &DecalProjector::groundLayers);
    fields.Field("lift", &DecalProjector::lift);
}

}  // namespace engine
