#pragma once

#include <memory>
#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAreas.h"

namespace engine {

enum class NavMeshBuildSourceShape { Box, Mesh };

inline EnumDescription<NavMeshBuildSourceShape> ReflectEnum(NavMeshBuildSourceShape) {
    return {"NavMeshBuildSourceShape",
            {{"Box", NavMeshBuildSourceShape::Box}, {"Mesh", NavMeshBuildSourceShape::Mesh}}};
}

// Triangles in a source's local space, three indices each; shared, so that many sources can use one mesh.
struct NavMeshTriangles {
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    // Throws std::invalid_argument when the indices do not make whole triangles of existing vertices.
    void Validate() const;
};

// One piece of the geometry a surface is built from.
struct NavMeshBuildSource {
    NavMeshBuildSourceShape shape = NavMeshBuildSourceShape::Box;
    Matrix4x4 transform = Matrix4x4::identity();   // local to world
    Vector3 size = Vector3::one();                 // a box's size, centred on the local origin
    std::shared_ptr<const NavMeshTriangles> mesh;  // a mesh's triangles
    int area = NavMeshAreas::kWalkable;

    // Appends the world-space triangles. Throws std::invalid_argument for a mesh without triangles data or
    // with an index out of range.
    void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const;
};

}  // namespace engine
