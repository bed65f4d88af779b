#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/GpuMeshCache.h"
#include "engine/rendering/GlVertexStream.h"
#include "engine/rendering/RenderView.h"

namespace engine {

class DecalProjector;
class GlProgram;
class LineRenderer;
class Material;
class Mesh;
class ParticleSystem;
class Renderer;
class Scene;

// What the last Render drew.
struct RenderStats {
    int drawCalls = 0;
    // Distinct mesh-and-material pairs among the renderers in view: what batching aims to match.
    int meshMaterialPairs = 0;
    int renderersDrawn = 0;
    int renderersCulled = 0;
    int lines = 0;
    int particles = 0;
    int decals = 0;
};

// Draws the loaded scenes with OpenGL: every active mesh renderer with its mesh and its first material,
// lit by the first enabled directional light; decals on the ground, unlit, right after the opaque pass; line
// renderers as ribbons facing the camera, and the living particles of every enabled particle system as quads
// facing it, or as instances of their ParticleSystemRenderer's mesh among the meshes; lines and quads go in one
// unlit call. Renderers of one mesh and material are drawn by one instanced call whatever their property blocks,
// which travel per instance. Colours: "_BaseColor" (or "_Color") times "_TintColor", plus "_EmissionColor";
// "_Dissolve" fades the renderer out. Needs a current OpenGL 3.3 context; throws std::runtime_error when its
// shaders fail.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the viewport as the view says and draws the loaded scenes into it.
    void Render(const RenderView& view);
    // Draws through every enabled base camera, in rising depth, each followed by the overlays of its stack;
    // the stats add up over them. False, with nothing drawn, when no camera is enabled.
    bool RenderCameras();
    const RenderStats& stats() const { return stats_; }
    // Viewports are in window pixels; a surface of another size (a scaled scene target) multiplies them.
    void SetViewportScale(float scale) { viewportScale_ = scale; }

private:
    struct BatchKey {
        const Mesh* mesh;
        const Material* material;
        bool transparent;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        std::size_t operator()(const BatchKey& key) const;
    };
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        bool transparent = false;
        std::vector<float> instances;
    };
    struct Lighting {
        Vector3 direction{0.3f, -1.0f, 0.5f};
        Color color = Color::white();
        Color ambient{0.35f, 0.35f, 0.4f, 1.0f};
    };

    void Draw(const RenderView& view);
    void Collect(const RenderView& view);
    void CollectObject(const class GameObject& object, const RenderView& view);
    void AddMeshRenderer(const Renderer& renderer, const RenderView& view);
    void AddDecal(const DecalProjector& decal);
    void AddLine(const LineRenderer& line, const RenderView& view);
    void AddParticles(const ParticleSystem& system, const RenderView& view);
    static void PushUnlit(std::vector<float>& out, Vector3 position, Color color, float u, float v);
    void AddParticleMeshes(const ParticleSystem& system, const std::shared_ptr<const Mesh>& mesh);
    void DrawBatches(const RenderView& view, bool transparent);
    void DrawUnlit(const RenderView& view, const std::vector<float>& vertices);

    std::unique_ptr<GlProgram> lit_;
    std::unique_ptr<GlProgram> unlit_;
    GpuMeshCache meshes_;
    unsigned instanceBuffer_ = 0;
    // Position, colour, texture coordinates.
    GlVertexStream unlitStream_{3, 4, 2};
    std::unordered_map<BatchKey, std::size_t, BatchKeyHash> batchIndex_;
    std::vector<Batch> batches_;
    std::vector<float> unlitVertices_;
    std::vector<float> decalVertices_;
    std::vector<float> frustum_;
    Lighting lighting_;
    bool lightFound_ = false;
    RenderStats stats_;
    float viewportScale_ = 1.0f;
};

}  // namespace engine
