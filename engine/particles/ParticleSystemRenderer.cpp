/*
 * Picks the mesh that stands for each particle, giving none unless the mode asks for meshes and
 * the list has one, and lists the renderer's fields for reflection.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/assets/Reflection.h"

namespace engine {

std::shared_ptr<const Mesh> ParticleSystemRenderer::DrawnMesh() const {
    if (renderMode != RenderMode::Mesh || meshes.empty()) return nullptr;
    return meshes.front();
}

void ParticleSystemRenderer::Reflect(Fields<ParticleSystemRenderer>& fields) {
    fields.Field("renderMode", &ParticleSystemRenderer::renderMode);
    fields.Field("meshes", &ParticleSystemRenderer::meshes);
}

}  // namespace engine
