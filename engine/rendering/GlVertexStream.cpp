/*
 * Feeds interleaved float vertices to OpenGL. The constructor records the layout once through
 * PointInterleavedFloats, and DrawTriangles then only replaces the buffer's contents, so the
 * floats it is given must follow that same layout.
 */
#include "engine/rendering/GlVertexStream.h"

#include <epoxy/gl.h>

#include <numeric>

namespace engine {

void PointInterleavedFloats(std::initializer_list<int> sizes, unsigned first) {
    // Sizes {2, 4, 2, 1} make 9 floats, a stride of 36 bytes, with the fields starting at floats
    // 0, 2, 6 and 8.
    const auto stride = static_cast<GLsizei>(std::accumulate(sizes.begin(), sizes.end(), 0) * sizeof(float));
    std::size_t offset = 0;
    GLuint attribute = first;
    for (int size : sizes) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(size);
        ++attribute;
    }
}

GlVertexStream::GlVertexStream(std::initializer_list<int> attributeSizes)
    : floatsPerVertex_(std::accumulate(attributeSizes.begin(), attributeSizes.end(), 0)) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(array_);
    // Each attribute pointer remembers the buffer bound when it is set, so the buffer must be
    // bound before the layout is recorded.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    PointInterleavedFloats(attributeSizes);
    glBindVertexArray(0);
}

GlVertexStream::~GlVertexStream() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &array_);
}

void GlVertexStream::DrawTriangles(const std::vector<float>& vertices) const {
    if (vertices.empty()) return;
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    // The count is in vertices, not floats: 54 floats at 9 per vertex draw 6 vertices, or two
    // triangles.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / static_cast<std::size_t>(floatsPerVertex_)));
}

void EnableAlphaBlending() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine
