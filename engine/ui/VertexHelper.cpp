/*
 * Appends checked triangles and quads to a mesh's vertex and index lists; vertices go in before
 * the triangles that name them.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>

namespace engine {

void VertexHelper::AddTriangle(int a, int b, int c) {
    int count = currentVertCount();
    for (int index : {a, b, c}) {
        if (index < 0 || index >= count) throw std::out_of_range("UI mesh triangle names a vertex that is not there");
    }
    // Reached only when all three indices passed, so a throw adds none.
    indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Taken before adding: with 4 vertices present, the triangles are (4, 5, 6) and (6, 7, 4).
    int start = currentVertCount();
    for (const UIVertex& vertex : quad) AddVert(vertex);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

}  // namespace engine
