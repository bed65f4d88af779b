#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Mesh;

// The meshes' copies on the graphics card, made on first draw, refreshed when a mesh changes and freed once
// no one holds the mesh any more. Needs a current OpenGL context.
class GpuMeshCache {
public:
    // Vertex attributes 0 to 3: position, normal, colour, texture coordinates.
    static constexpr int kVertexFloats = 12;

    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        unsigned vertexArray = 0;
        unsigned vertices = 0;
        unsigned indices = 0;
        std::uint64_t version = 0;
        int indexCount = 0;
    };

    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // The vertex array's instance attributes (4 to 10) read from whatever buffer is bound when they are pointed.
    const Entry& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the copies of meshes no one holds.
    void Collect();
    std::size_t size() const { return entries_.size(); }

private:
    static void Upload(Entry& entry, const Mesh& mesh);
    static void Free(Entry& entry);

    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
