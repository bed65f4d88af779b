/*
 * Turns a box or a triangle list into a world-space source for the navigation build. SetBox and
 * SetMesh fill the fields, and ToSource joins them with the object's transform. The fields are
 * public and reflected, so triangles can get in without SetMesh; ToSource therefore validates them
 * again.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"

namespace engine {

void NavMeshGeometry::Reflect(Fields<NavMeshGeometry>& fields) {
    fields.Field("shape", &NavMeshGeometry::shape);
    fields.Field("center", &NavMeshGeometry::center);
    fields.Field("size", &NavMeshGeometry::size);
    fields.Field("vertices", &NavMeshGeometry::vertices);
    fields.Field("triangles", &NavMeshGeometry::triangles);
}

void NavMeshGeometry::SetBox(Vector3 boxCenter, Vector3 boxSize) {
    shape = NavMeshBuildSourceShape::Box;
    center = boxCenter;
    size = boxSize;
}

void NavMeshGeometry::SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles) {
    NavMeshTriangles mesh{std::move(meshVertices), std::move(meshTriangles)};
    // Checked before any member changes, so a throw leaves the previous geometry in place.
    mesh.Validate();
    shape = NavMeshBuildSourceShape::Mesh;
    vertices = std::move(mesh.vertices);
    triangles = std::move(mesh.indices);
}

NavMeshBuildSource NavMeshGeometry::ToSource(int area) const {
    NavMeshBuildSource source;
    source.shape = shape;
    source.area = area;
    source.size = size;
    const Transform& t = transform();
    // The centre is applied first, in local space, so scale and rotation act on it: centre x 1
    // under scale 2 lies 2 units from the object.
    source.transform = Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale()) *
                       Matrix4x4::TRS(center, Quaternion::identity(), Vector3::one());
    if (shape == NavMeshBuildSourceShape::Mesh) {
        // The source gets its own copy, so later edits to this component do not reach it.
        auto mesh = std::make_shared<NavMeshTriangles>(NavMeshTriangles{vertices, triangles});
        try {
            mesh->Validate();
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(DebugName() + ": " + e.what());
        }
        source.mesh = std::move(mesh);
    }
    return source;
}

}  // namespace engine
