/*
 * Keeps a vertex array, a vertex buffer and an index buffer for each mesh, keyed by the mesh's
 * address. Get creates or refreshes the copy through Upload, and Collect drops entries whose mesh
 * is gone. Entries hold weak pointers, so the cache never keeps a mesh alive.
 */
#include "engine/rendering/GpuMeshCache.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/rendering/GlVertexStream.h"
#include "engine/rendering/Mesh.h"

namespace engine {

GpuMeshCache::~GpuMeshCache() {
    for (auto& [mesh, entry] : entries_) Free(entry);
}

const GpuMeshCache::Entry& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto [it, added] = entries_.try_emplace(mesh.get());
    Entry& entry = it->second;
    // A freed mesh's address may come back for a new one.
    if (!added && (entry.mesh.expired() || entry.mesh.lock() != mesh)) {
        Free(entry);
        // Drops the old names and version, so the branch below sets the entry up as if it were
        // new.
        entry = Entry{};
        added = true;
    }
    if (added) {
        entry.mesh = mesh;
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertices);
        glGenBuffers(1, &entry.indices);
        Upload(entry, *mesh);
    } else if (entry.version != mesh->version()) {
        // The buffers keep their names and only their contents are replaced.
        Upload(entry, *mesh);
    }
    // The reference survives the adding of other meshes, but not a Collect that erases this entry.
    return entry;
}

void GpuMeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.mesh.expired()) {
            ++it;
            continue;
        }
        Free(it->second);
        // erase already returns the next entry, so the loop does not step again.
        it = entries_.erase(it);
    }
}

void GpuMeshCache::Upload(Entry& entry, const Mesh& mesh) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& colors = mesh.colors();
    const auto& uv = mesh.uv();
    std::vector<float> data;
    data.reserve(positions.size() * kVertexFloats);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Color c = colors.empty() ? Color::white() : colors[i];
        // A vertex without a normal points straight up and one without texture coordinates gets
        // (0, 0), so each still fills kVertexFloats floats.
        Vector3 n = i < normals.size() ? normals[i] : Vector3::up();
        Vector2 t = i < uv.size() ? uv[i] : Vector2();
        data.insert(data.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, c.r, c.g, c.b, c.a,
                                 t.x, t.y});
    }
    std::vector<unsigned> indices(mesh.triangles().begin(), mesh.triangles().end());
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The vertex array itself stores this binding, so it must be made while that array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
                 GL_STATIC_DRAW);
    PointInterleavedFloats({3, 3, 4, 2});
    glBindVertexArray(0);
    // Get compares this with the mesh's own version to skip the upload while nothing has changed.
    entry.version = mesh.version();
    entry.indexCount = static_cast<int>(indices.size());
}

void GpuMeshCache::Free(Entry& entry) {
    glDeleteBuffers(1, &entry.vertices);
    glDeleteBuffers(1, &entry.indices);
    glDeleteVertexArrays(1, &entry.vertexArray);
}

}  // namespace engine
