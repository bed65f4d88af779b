/*
 * Merges several placed meshes into one and computes the matrix that places a transform in the
 * world. Merging appends each part's transformed vertices and shifted indices to local arrays,
 * then passes them to SetGeometry in one call. A caller can use the world matrix as a part's
 * transform to merge in world space.
 */
#include "engine/rendering/MeshCombine.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace engine {

void CombineMeshes(Mesh& target, const std::vector<CombineInstance>& parts) {
    // Decided before the loop because colours must be absent or given for every vertex; parts
    // without them are then filled with white.
    bool anyColours = std::any_of(parts.begin(), parts.end(),
                                  [](const CombineInstance& part) { return part.mesh && !part.mesh->colors().empty(); });
    // The target is untouched until the end, so it may also be one of the parts.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    for (const CombineInstance& part : parts) {
        if (!part.mesh) continue;
        const Mesh& mesh = *part.mesh;
        // Indices shift by the vertices already added: after a part with 4 vertices, index 2 of
        // the next becomes 6.
        const int base = static_cast<int>(vertices.size());
        for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
            vertices.push_back(part.transform.MultiplyPoint3x4(mesh.vertices()[i]));
            Vector3 normal = i < mesh.normals().size() ? mesh.normals()[i] : Vector3::up();
            // The matrix may scale, so the length is brought back to 1.
            normals.push_back(part.transform.MultiplyVector(normal).normalized());
            uv.push_back(i < mesh.uv().size() ? mesh.uv()[i] : Vector2());
            if (anyColours) colors.push_back(i < mesh.colors().size() ? mesh.colors()[i] : Color::white());
        }
        for (int index : mesh.triangles()) triangles.push_back(base + index);
    }
    target.SetGeometry(std::move(vertices), std::move(triangles), std::move(normals), std::move(uv), std::move(colors));
}

Matrix4x4 LocalToWorld(const Transform& transform) {
    Matrix4x4 matrix = Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
    for (const Transform* parent = transform.parent(); parent != nullptr; parent = parent->parent()) {
        // Each parent multiplies from the left, so a point passes through the transform's own
        // matrix first and the root's last.
        matrix = Matrix4x4::TRS(parent->localPosition(), parent->localRotation(), parent->localScale()) * matrix;
    }
    return matrix;
}

}  // namespace engine
