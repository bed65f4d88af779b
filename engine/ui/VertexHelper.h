#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

// The vertices and triangles a graphic builds its mesh into, and that mesh effects rewrite.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv) { vertices_.push_back({position, color, uv}); }
    // Indices past the vertices added are a std::out_of_range.
    void AddTriangle(int a, int b, int c);
    // Four vertices in order (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    UIVertex& vertex(int index) { return vertices_.at(static_cast<std::size_t>(index)); }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    std::vector<UIVertex>& vertices() { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
