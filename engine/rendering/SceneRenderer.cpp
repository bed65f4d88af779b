/*
 * Turns the loaded scenes into OpenGL draws, one view at a time. For each view, Collect sets the
 * frustum planes, then walks the objects and sorts what is visible into instanced lit batches,
 * decal vertices and unlit vertices. Draw then clears the viewport and issues them in a fixed
 * order: opaque batches, decals, transparent batches, and last the lines and particle quads. The
 * lists are members, refilled for each view, so collecting has to finish before drawing starts.
 * Statistics are reset by the public entry points and not by Draw, which lets them add up over
 * several cameras.
 */
#include "engine/rendering/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DecalProjector.h"
#include "engine/rendering/GlProgram.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Shader.h"

namespace engine {
namespace {

// Per instance: the model matrix, the base colour and the emission colour.
constexpr int kInstanceFloats = 24;
// A mat4 attribute takes four locations, so iModel fills 4 to 7 and the colours follow at 8 and 9.
// DrawBatches sets up the same six slots, and the two have to change together.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iBase;
layout(location = 9) in vec4 iEmission;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
void main() {
    gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
    vNormal = mat3(iModel) * aNormal;
    vColor = aColor * iBase;
    vEmission = iEmission.rgb;
}
)";

// uLightDirection is the way the light travels, hence the minus: light going straight down (0, -1,
// 0) on a normal of (0, 1, 0) gives a diffuse of 1. Emission is added after lighting, so it shows
// in the dark as well.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * diffuse) + vEmission, vColor.a);
}
)";

// Positions arrive in world space already, so there is no model matrix here; the attribute order
// matches the 3, 4, 2 layout of unlitStream_.
constexpr const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv;
}
)";

constexpr const char* kUnlitFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

struct PropertyIds {
    int baseColor = Shader::PropertyToID("_BaseColor");
    int color = Shader::PropertyToID("_Color");
    int tintColor = Shader::PropertyToID("_TintColor");
    int emissionColor = Shader::PropertyToID("_EmissionColor");
    int dissolve = Shader::PropertyToID("_Dissolve");
};

// The ids are looked up once, on the first call, and shared by all renderers after that.
const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

// The block's value over the material's.
std::optional<Color> FindColor(const Renderer& renderer, int id) {
    if (auto value = renderer.propertyBlock().FindColor(id)) return value;
    // This asks the property set for an optional, so a caller can tell an unset colour from one
    // set to black and pick its own fallback.
    if (const Material* material = renderer.sharedMaterial()) return material->properties().FindColor(id);
    return std::nullopt;
}

std::optional<float> FindFloat(const Renderer& renderer, int id) {
    if (auto value = renderer.propertyBlock().FindFloat(id)) return value;
    if (const Material* material = renderer.sharedMaterial()) return material->properties().FindFloat(id);
    return std::nullopt;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// What the renderer's surface shows before lighting; a dissolved renderer fades out.
Color SurfaceColor(const Renderer& renderer) {
    const PropertyIds& ids = Ids();
    // "_BaseColor" wins over "_Color" when both are set, and white stands in when neither is.
    Color base = FindColor(renderer, ids.baseColor).value_or(FindColor(renderer, ids.color).value_or(Color::white()));
    if (auto tint = FindColor(renderer, ids.tintColor)) base = Multiply(base, *tint);
    // Only alpha changes: a dissolve of 0.25 leaves 0.75 of it, and 1 or more leaves 0, which the
    // callers skip.
    if (auto dissolve = FindFloat(renderer, ids.dissolve)) base.a *= 1.0f - Mathf::Clamp01(*dissolve);
    return base;
}

Matrix4x4 ModelMatrix(const Transform& transform) {
    return Matrix4x4::TRS(transform.position(), transform.rotation(), transform.lossyScale());
}

// The six planes of the view's frustum, each (a, b, c, d) with inside where a x + b y + c z + d >= 0.
std::vector<float> FrustumPlanes(const Matrix4x4& m) {
    std::vector<float> planes;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            float plane[4];
            // A point is inside when -w <= x <= w in clip space, and likewise for y and z. Written
            // as w + x >= 0 and w - x >= 0, each test is the matrix's last row plus or minus the
            // axis row, which gives a plane in world space.
            for (int column = 0; column < 4; ++column) plane[column] = m(3, column) + sign * m(axis, column);
            // Dividing by the normal's length makes the plane equation yield a true distance,
            // which SphereInFrustum compares with a radius. A zero normal is divided by 1 to avoid
            // dividing by zero.
            float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            if (length <= 0.0f) length = 1.0f;
            for (float value : plane) planes.push_back(value / length);
        }
    }
    return planes;
}

// Rejects a sphere only when it lies wholly behind one plane. One near a frustum corner can pass
// while being outside, which costs a draw but loses nothing visible.
bool SphereInFrustum(const std::vector<float>& planes, Vector3 centre, float radius) {
    for (std::size_t i = 0; i + 3 < planes.size(); i += 4) {
        if (planes[i] * centre.x + planes[i + 1] * centre.y + planes[i + 2] * centre.z + planes[i + 3] < -radius) {
            return false;
        }
    }
    return true;
}

void PushColor(std::vector<float>& out, Color c) { out.insert(out.end(), {c.r, c.g, c.b, c.a}); }

// A skinned renderer with a mesh of its own draws it posed; any other draws its MeshFilter's.
std::shared_ptr<const Mesh> MeshOf(const Renderer& renderer) {
    // The result is a shared pointer so that a posed mesh stays alive in its batch until the
    // batches are cleared.
    if (auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer); skinned && skinned->sharedMesh) {
        return skinned->BakedMesh();
    }
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    return filter == nullptr ? nullptr : filter->sharedMesh;
}

// A particle's colour: the system's, fading out over its life.
Color ParticleColor(const ParticleSystem& system, const ParticleSystem::Particle& particle) {
    Color color = system.startColor;
    // A particle of age 1 and lifetime 4 keeps 0.75 of its alpha. A lifetime of 0 counts as fully
    // aged, so the particle is invisible and the division is avoided.
    color.a *= 1.0f - Mathf::Clamp01(particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f);
    return color;
}

}  // namespace

// Agrees with BatchKey's equality by using the same three fields; a field added to the key should
// be mixed in here too, or keys differing in it alone would collide.
std::size_t SceneRenderer::BatchKeyHash::operator()(const BatchKey& key) const {
    std::size_t h = std::hash<const void*>()(key.mesh);
    h ^= std::hash<const void*>()(key.material) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h ^ (key.transparent ? 0x51ed27ULL : 0);
}

// Compiling the programs and creating the buffer need a current context; so does the destructor,
// which deletes the buffer.
SceneRenderer::SceneRenderer()
    : lit_(std::make_unique<GlProgram>(kLitVertex, kLitFragment)),
      unlit_(std::make_unique<GlProgram>(kUnlitVertex, kUnlitFragment)) {
    glGenBuffers(1, &instanceBuffer_);
}

SceneRenderer::~SceneRenderer() { glDeleteBuffers(1, &instanceBuffer_); }

void SceneRenderer::Render(const RenderView& view) {
    stats_ = RenderStats{};
    Draw(view);
}

bool SceneRenderer::RenderCameras() {
    stats_ = RenderStats{};
    std::vector<Camera*> bases;
    for (Camera* camera : Camera::allCameras()) {
        if (camera->renderType == CameraRenderType::Base) bases.push_back(camera);
    }
    // A stable sort keeps cameras of equal depth in the order they were listed, so their pictures
    // do not swap places between frames.
    std::stable_sort(bases.begin(), bases.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* base : bases) {
        Draw(RenderView::FromCamera(*base));
        for (const Ref<Camera>& overlay : base->cameraStack) {
            const Camera* camera = overlay.Get();
            // A stack entry may point to no camera or to a disabled one; both are passed over and
            // the rest of the stack still draws.
            if (camera == nullptr || !camera->isActiveAndEnabled()) continue;
            RenderView view = RenderView::FromCamera(*camera);
            // Being in a stack decides this, whatever the camera's own type: clearing colour here
            // would wipe the base picture.
            view.clearColor = false;
            Draw(view);
        }
    }
    return !bases.empty();
}

void SceneRenderer::Draw(const RenderView& view) {
    Collect(view);
    // Position and size are rounded separately, with halves away from zero: 801 pixels at a scale
    // of 0.5 become 401. Sizes are then held to at least 1.
    const auto scaled = [this](int pixels) { return static_cast<int>(std::lround(pixels * viewportScale_)); };
    const int x = scaled(view.x), y = scaled(view.y), width = std::max(scaled(view.width), 1), height = std::max(scaled(view.height), 1);
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    // glClear ignores the viewport but obeys the scissor box, so this confines the clear to the
    // view's own rectangle.
    glEnable(GL_SCISSOR_TEST);
    // A depth clear has no effect while depth writes are off, so they are turned on before
    // clearing.
    glDepthMask(GL_TRUE);
    if (view.clearColor) {
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DrawBatches(view, false);
    EnableAlphaBlending();
    // From here on surfaces are tested against the opaque depth but write none, so one blended
    // surface cannot hide another drawn after it.
    glDepthMask(GL_FALSE);
    // Decals lie on the ground they were projected onto: pulled towards the camera so they win its depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values lower the depth used in the test; the first scales with the polygon's slope,
    // the second is a constant step.
    glPolygonOffset(-1.0f, -4.0f);
    DrawUnlit(view, decalVertices_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    DrawBatches(view, true);
    DrawUnlit(view, unlitVertices_);
    // Depth writes, blending and the vertex array binding are put back so that later GL code does
    // not inherit them.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    meshes_.Collect();
}

void SceneRenderer::Collect(const RenderView& view) {
    // Rebuilt every frame, so no batch keeps a mesh alive or outlives its material.
    batches_.clear();
    // The index holds positions in batches_, so the two have to be cleared together.
    batchIndex_.clear();
    unlitVertices_.clear();
    decalVertices_.clear();
    // Has to be set before the walk, since the mesh and decal steps cull against it.
    frustum_ = FrustumPlanes(view.viewProjection());
    lightFound_ = false;
    // Without an application the lists stay empty, and Draw does no more than clear the viewport.
    if (!Application::HasCurrent()) return;
    Application::Current().sceneManager().ForEachLoadedScene([&](const Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            root->VisitHierarchy(
                [&](const GameObject& object) {
                    CollectObject(object, view);
                    return true;
                },
                false);
        }
    });
    // Lighting from an earlier view would otherwise linger after its light was removed or
    // disabled.
    if (!lightFound_) lighting_ = Lighting{};
}

void SceneRenderer::CollectObject(const GameObject& object, const RenderView& view) {
    // The mask is kept as a flag and not used to leave early, because a light on a masked layer
    // still lights the view.
    bool shown = LayerMask::Contains(view.cullingMask, object.layer());
    for (const auto& component : object.components()) {
        if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
            if (shown && particles->enabled()) AddParticles(*particles, view);
            continue;
        }
        auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (renderer != nullptr && renderer->enabled()) {
            if (!shown) continue;
            // Lines and decals are renderers too, so they are tested first; anything left over is
            // treated as a mesh renderer.
            if (auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
                AddLine(*line, view);
            } else if (auto* decal = dynamic_cast<const DecalProjector*>(renderer)) {
                AddDecal(*decal);
            } else {
                AddMeshRenderer(*renderer, view);
            }
            continue;
        }
        auto* light = dynamic_cast<const Light*>(component.get());
        // The first enabled light met in the walk wins, and later ones are ignored.
        if (light != nullptr && light->enabled() && !lightFound_) {
            lightFound_ = true;
            Color c = light->color;
            lighting_.direction = object.transform().forward();
            // Intensity is folded into the colour here, so the shader needs no separate uniform;
            // ambient is not scaled by it.
            lighting_.color = Color(c.r * light->intensity, c.g * light->intensity, c.b * light->intensity, 1.0f);
            lighting_.ambient = light->ambient;
        }
    }
}

void SceneRenderer::AddMeshRenderer(const Renderer& renderer, const RenderView&) {
    std::shared_ptr<const Mesh> shown = MeshOf(renderer);
    if (shown == nullptr || shown->triangles().empty()) return;
    const Mesh& mesh = *shown;
    const Transform& transform = renderer.transform();
    Matrix4x4 model = ModelMatrix(transform);
    Bounds bounds = mesh.bounds();
    Vector3 scale = transform.lossyScale();
    // The largest scale on any axis keeps the sphere around the whole mesh, and abs handles
    // mirrored objects: extents of (1, 2, 2) have length 3, and a scale of (1, -2, 1) makes the
    // radius 6.
    float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    if (!SphereInFrustum(frustum_, model.MultiplyPoint3x4(bounds.center), bounds.extents.magnitude() * largest)) {
        ++stats_.renderersCulled;
        return;
    }
    Color surface = SurfaceColor(renderer);
    // Fully faded renderers are dropped here and count neither as drawn nor as culled.
    if (surface.a <= 0.0f) return;
    Color emission = FindColor(renderer, Ids().emissionColor).value_or(Color::clear());
    // Opacity is part of the key because the two kinds are drawn in different passes. Two
    // renderers of one mesh and material land in separate batches when the property block of one
    // makes it see-through.
    BatchKey key{&mesh, renderer.sharedMaterial(), surface.a < 0.999f};
    // The size passed is the index a new batch will get; if the key exists, the stored index is
    // kept and nothing is added.
    auto [it, added] = batchIndex_.try_emplace(key, batches_.size());
    if (added) batches_.push_back(Batch{shown, key.transparent, {}});
    Batch& batch = batches_[it->second];
    // Each instance adds 16 matrix floats, 4 of surface and 4 of emission, which has to total
    // kInstanceFloats and keep this order.
    batch.instances.insert(batch.instances.end(), model.values.begin(), model.values.end());
    PushColor(batch.instances, surface);
    PushColor(batch.instances, emission);
    ++stats_.renderersDrawn;
}

void SceneRenderer::AddDecal(const DecalProjector& decal) {
    std::shared_ptr<const Mesh> mesh = decal.ShownMesh();
    const Matrix4x4 placement = decal.Placement();
    const Bounds bounds = mesh->bounds();
    const Vector3 scale = decal.transform().lossyScale();
    const float radius = bounds.extents.magnitude() *
                         std::max({std::abs(decal.size.x * scale.x), std::abs(decal.size.y * scale.z), 1.0f});
    if (!SphereInFrustum(frustum_, placement.MultiplyPoint3x4(bounds.center), radius)) {
        ++stats_.renderersCulled;
        return;
    }
    const Color surface = SurfaceColor(decal);
    if (surface.a <= 0.0f) return;
    const std::vector<Vector3>& vertices = mesh->vertices();
    const std::vector<Vector2>& uv = mesh->uv();
    const std::vector<Color>& colors = mesh->colors();
    // The unlit stream has no index buffer, so each triangle corner is written out in full,
    // already placed in the world. Missing vertex colours count as white and missing texture
    // coordinates as zero.
    for (int index : mesh->triangles()) {
        const auto i = static_cast<std::size_t>(index);
        const Color color = colors.empty() ? surface : Multiply(surface, colors[i]);
        const Vector2 at = uv.empty() ? Vector2() : uv[i];
        PushUnlit(decalVertices_, placement.MultiplyPoint3x4(vertices[i]), color, at.x, at.y);
    }
    ++stats_.decals;
}

void SceneRenderer::AddLine(const LineRenderer& line, const RenderView& view) {
    const std::vector<Vector3>& points = line.positions();
    // One point makes no segment, and the division by last below relies on there being two or
    // more.
    if (points.size() < 2) return;
    std::vector<Vector3> world(points);
    if (!line.useWorldSpace) {
        for (Vector3& p : world) p = line.transform().TransformPoint(p);
    }
    Color surface = SurfaceColor(line);
    std::size_t last = world.size() - 1;
    auto edge = [&](std::size_t i, float side) {
        // Inner points take the direction between their two neighbours, so adjoining segments
        // share the same edge and the ribbon has no gaps at bends. End points use their single
        // segment.
        Vector3 tangent = world[std::min(i + 1, last)] - world[i == 0 ? 0 : i - 1];
        Vector3 across = Vector3::Cross(tangent, view.position - world[i]);
        // The cross product vanishes when the line points straight at the camera or its points
        // coincide; the camera's right axis then gives the ribbon a width.
        across = across.sqrMagnitude() > 0.0f ? across.normalized() : view.right();
        // Measured by point index and not by length: with 5 points, index 1 is at 0.25 however far
        // apart they lie. Width, colour and the u coordinate all follow it.
        float t = static_cast<float>(i) / static_cast<float>(last);
        float width = Mathf::Lerp(line.startWidth, line.endWidth, t);
        Vector3 p = world[i] + across * (side * width * 0.5f);
        PushUnlit(unlitVertices_, p, Multiply(surface, Color::Lerp(line.startColor, line.endColor, t)), t, side > 0 ? 1.0f : 0.0f);
    };
    // Two triangles per segment, sharing the diagonal from edge i, side -1, to edge i + 1, side 1.
    // Three points give 2 segments and 12 vertices.
    for (std::size_t i = 0; i < last; ++i) {
        edge(i, -1);
        edge(i, 1);
        edge(i + 1, 1);
        edge(i, -1);
        edge(i + 1, 1);
        edge(i + 1, -1);
    }
    ++stats_.lines;
}

// Each particle a square of its size across the camera's right and up axes, or the renderer's mesh.
void SceneRenderer::AddParticles(const ParticleSystem& system, const RenderView& view) {
    const auto* drawer = system.GetComponent<ParticleSystemRenderer>();
    // An absent drawer, no mesh or a mesh without triangles all lead to the camera-facing quads
    // below.
    if (std::shared_ptr<const Mesh> mesh = drawer != nullptr ? drawer->DrawnMesh() : nullptr; mesh && !mesh->triangles().empty()) {
        AddParticleMeshes(system, mesh);
        return;
    }
    const Vector3 right = view.right();
    const Vector3 up = view.up();
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const Color color = ParticleColor(system, particle);
        if (color.a <= 0.0f) continue;
        // Half the size to each side of the centre, so a particle of size 2 spans from -1 to 1 on
        // both axes.
        Vector3 across = right * (particle.size * 0.5f);
        Vector3 along = up * (particle.size * 0.5f);
        Vector3 corners[4] = {particle.position - across - along, particle.position + across - along,
                              particle.position + across + along, particle.position - across + along};
        const float u[4] = {0, 1, 1, 0};
        const float v[4] = {0, 0, 1, 1};
        // Corners run around the square from the lower left, and 0 and 2 are the shared diagonal
        // of its two triangles.
        for (int c : {0, 1, 2, 2, 3, 0}) PushUnlit(unlitVertices_, corners[c], color, u[c], v[c]);
        ++stats_.particles;
    }
}

// Lit instances of the mesh, turned like the system's object; they batch with mesh renderers of no material.
void SceneRenderer::AddParticleMeshes(const ParticleSystem& system, const std::shared_ptr<const Mesh>& mesh) {
    const Quaternion turn = system.transform().rotation();
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const Color color = ParticleColor(system, particle);
        if (color.a <= 0.0f) continue;
        // The null material matches the key of a mesh renderer without one, and colour travels per
        // instance, so particles of different colours still share a batch.
        const BatchKey key{mesh.get(), nullptr, color.a < 0.999f};
        auto [it, added] = batchIndex_.try_emplace(key, batches_.size());
        if (added) batches_.push_back(Batch{mesh, key.transparent, {}});
        Batch& batch = batches_[it->second];
        // Particle positions are used as world positions; only the rotation comes from the
        // system's object, not its place or scale.
        const Matrix4x4 model = Matrix4x4::TRS(particle.position, turn, Vector3::one() * particle.size);
        batch.instances.insert(batch.instances.end(), model.values.begin(), model.values.end());
        PushColor(batch.instances, color);
        PushColor(batch.instances, Color::clear());
        ++stats_.particles;
    }
}

// Writes 9 floats per vertex, in the order unlitStream_ was set up with.
void SceneRenderer::PushUnlit(std::vector<float>& out, Vector3 position, Color color, float u, float v) {
    out.insert(out.end(), {position.x, position.y, position.z});
    PushColor(out, color);
    out.insert(out.end(), {u, v});
}

void SceneRenderer::DrawBatches(const RenderView& view, bool transparent) {
    std::vector<float> all;
    std::vector<std::pair<const Batch*, std::size_t>> drawn;
    for (const Batch& batch : batches_) {
        if (batch.transparent != transparent || batch.instances.empty()) continue;
        // Records where this batch starts in the joint array, in floats. The pointer stays good
        // because batches_ does not change while drawing.
        drawn.emplace_back(&batch, all.size());
        all.insert(all.end(), batch.instances.begin(), batch.instances.end());
    }
    stats_.meshMaterialPairs += static_cast<int>(drawn.size());
    if (drawn.empty()) return;
    lit_->Use();
    Matrix4x4 viewProjection = view.viewProjection();
    glUniformMatrix4fv(lit_->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.values.data());
    Vector3 direction = lighting_.direction.normalized();
    glUniform3f(lit_->Uniform("uLightDirection"), direction.x, direction.y, direction.z);
    glUniform3f(lit_->Uniform("uLightColor"), lighting_.color.r, lighting_.color.g, lighting_.color.b);
    glUniform3f(lit_->Uniform("uAmbient"), lighting_.ambient.r, lighting_.ambient.g, lighting_.ambient.b);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // All instances of the pass go up in one upload, before the loop, and each batch then reads
    // its own part by offset.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(float)), all.data(), GL_STREAM_DRAW);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (auto [batch, start] : drawn) {
        const GpuMeshCache::Entry& gpu = meshes_.Get(batch->mesh);
        glBindVertexArray(gpu.vertexArray);
        // glVertexAttribPointer captures the buffer bound at the time of the call, so the instance
        // buffer is bound again in case fetching the mesh bound another.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (GLuint i = 0; i < 6; ++i) {
            GLuint attribute = 4 + i;
            glEnableVertexAttribArray(attribute);
            // OpenGL 3.3 has no base instance for draws, so the pointers are set afresh per batch.
            // With start at 48, the base colour (i = 4) begins at float 64, byte 256.
            glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>((start + i * 4) * sizeof(float)));
            // A divisor of 1 moves these attributes on once per instance instead of once per
            // vertex.
            glVertexAttribDivisor(attribute, 1);
        }
        auto count = static_cast<GLsizei>(batch->instances.size() / kInstanceFloats);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++stats_.drawCalls;
    }
}

// An empty list costs no draw call and leaves the program unchanged; otherwise the whole list goes
// out as one call.
void SceneRenderer::DrawUnlit(const RenderView& view, const std::vector<float>& vertices) {
    if (vertices.empty()) return;
    unlit_->Use();
    Matrix4x4 viewProjection = view.viewProjection();
    glUniformMatrix4fv(unlit_->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.values.data());
    unlitStream_.DrawTriangles(vertices);
    ++stats_.drawCalls;
}

}  // namespace engine
