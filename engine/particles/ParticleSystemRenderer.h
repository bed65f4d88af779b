#pragma once

#include <memory>
#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/core/Component.h"
#include "engine/rendering/Mesh.h"

namespace engine {

template <class T>
class Fields;

// How the particle system on the same object is drawn: as quads facing the camera, or each particle as the
// first of `meshes`, turned like the system's object and scaled by the particle's size. Without a mesh the
// particles stay quads.
class ParticleSystemRenderer final : public Component {
public:
    enum class RenderMode { Billboard, Mesh };

    RenderMode renderMode = RenderMode::Billboard;
    std::vector<std::shared_ptr<Mesh>> meshes;

    // Draws every particle as one of these meshes from now on.
    void SetMeshes(std::vector<std::shared_ptr<Mesh>> drawn) { meshes = std::move(drawn); }
    // The mesh each particle is drawn as; none when drawn as quads.
    std::shared_ptr<const Mesh> DrawnMesh() const;

    static void Reflect(Fields<ParticleSystemRenderer>& fields);
};

inline EnumDescription<ParticleSystemRenderer::RenderMode> ReflectEnum(ParticleSystemRenderer::RenderMode) {
    return {"ParticleSystemRenderer.RenderMode",
            {{"Billboard", ParticleSystemRenderer::RenderMode::Billboard},
             {"Mesh", ParticleSystemRenderer::RenderMode::Mesh}}};
}

}  // namespace engine
