#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

template <class T>
class Fields;

// Build geometry given in code: a box, or triangles, in its object's local space, moved by `center`.
class NavMeshGeometry final : public Component {
public:
    NavMeshBuildSourceShape shape = NavMeshBuildSourceShape::Box;
    Vector3 center;
    Vector3 size = Vector3::one();
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices each; either winding

    void SetBox(Vector3 boxCenter, Vector3 boxSize);
    // Throws std::invalid_argument for indices that do not make whole triangles of the given vertices.
    void SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshTriangles);

    // The source in world space. Throws std::invalid_argument naming this object for bad triangles.
    NavMeshBuildSource ToSource(int area) const;

    static void Reflect(Fields<NavMeshGeometry>& fields);
};

}  // namespace engine
