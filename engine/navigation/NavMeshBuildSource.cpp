/*
 * Turns a box or mesh source into world-space triangles at the end of the caller's vertex and
 * index lists. Many sources can share the same lists, because each one shifts its indices by the
 * number of vertices already there.
 */
#include "engine/navigation/NavMeshBuildSource.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace engine {

namespace {

// Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2.
constexpr std::array<int, 36> kBoxTriangles = {
    0, 2, 3, 0, 3, 1,  // -z
    4, 5, 7, 4, 7, 6,  // +z
    0, 4, 6, 0, 6, 2,  // -x
    1, 3, 7, 1, 7, 5,  // +x
    0, 1, 5, 0, 5, 4,  // -y
    2, 6, 7, 2, 7, 3,  // +y
};

void AppendBox(const NavMeshBuildSource& source, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    // Taken before the corners are added: with 10 vertices already present, corner 3 of this box
    // becomes index 13.
    const int base = static_cast<int>(vertices.size());
    const Vector3 half = source.size * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 is binary 101, so it lies at +x, -y, +z.
        Vector3 local((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                      (corner & 4) ? half.z : -half.z);
        vertices.push_back(source.transform.MultiplyPoint3x4(local));
    }
    for (int index : kBoxTriangles) indices.push_back(base + index);
}

void AppendMesh(const NavMeshBuildSource& source, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    if (!source.mesh) throw std::invalid_argument("mesh source has no triangles");
    const NavMeshTriangles& mesh = *source.mesh;
    // Checked before anything is appended, so a bad mesh leaves the caller's lists as they were.
    mesh.Validate();
    const int base = static_cast<int>(vertices.size());
    for (Vector3 vertex : mesh.vertices) vertices.push_back(source.transform.MultiplyPoint3x4(vertex));
    for (int index : mesh.indices) indices.push_back(base + index);
}

}  // namespace

void NavMeshTriangles::Validate() const {
    // An empty index list passes and simply adds no triangles.
    if (indices.size() % 3 != 0) {
        throw std::invalid_argument(fmt::format("triangles: {} indices do not make whole triangles", indices.size()));
    }
    // Signed, so that the range test below can compare it with indices that may be negative.
    const int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || indices[i] >= count) {
            throw std::invalid_argument(
                fmt::format("triangles[{}]: index {} is outside the {} vertices", i, indices[i], count));
        }
    }
}

void NavMeshBuildSource::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    if (shape == NavMeshBuildSourceShape::Box) {
        AppendBox(*this, vertices, indices);
        return;
    }
    AppendMesh(*this, vertices, indices);
}

}  // namespace engine
