#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// Points vertex attributes `first`, `first` + 1, ... at consecutive float fields of the bound array buffer,
// `sizes` floats each, interleaved per vertex. Needs a bound vertex array.
void PointInterleavedFloats(std::initializer_list<int> sizes, unsigned first = 0);

// A vertex array over one buffer of interleaved float attributes, filled anew for each draw: the UI's and
// the scene's unlit triangles. Needs a current OpenGL 3.3 context.
class GlVertexStream {
public:
    explicit GlVertexStream(std::initializer_list<int> attributeSizes);
    ~GlVertexStream();
    GlVertexStream(const GlVertexStream&) = delete;
    GlVertexStream& operator=(const GlVertexStream&) = delete;

    int floatsPerVertex() const { return floatsPerVertex_; }
    // Draws the vertices as triangles with the program in use; nothing when there are none.
    void DrawTriangles(const std::vector<float>& vertices) const;

private:
    unsigned array_ = 0;
    unsigned buffer_ = 0;
    int floatsPerVertex_ = 0;
};

// Blending by the source's alpha over what is drawn, as every see-through surface and the UI blend.
void EnableAlphaBlending();

}  // namespace engine
