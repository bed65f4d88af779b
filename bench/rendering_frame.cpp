/*
 * Times whole frames in an off-vsync window, either of an arena assembled in code or of a level
 * loaded from the game's content. Each benchmark opens the window first and gives up if there is
 * none, then creates the application, fills the scene and ticks it outside the timed loop. The
 * arena helpers take no application or scene argument, so they run after the application exists.
 * Inside the loop a frame ends with the window's Present, and the renderer's statistics become
 * counters after the last one.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/Window.h"
#include "engine/rendering/DecalProjector.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/CanvasRenderer.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SceneRenderer.h"
#include "engine/rendering/Screen.h"
#include "game/Game.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActManager.h"

// Frame time of a level-sized scene and of the first demo level at 1920x1080 (under Xvfb that is Mesa's software OpenGL), and draw calls
// against the distinct mesh-and-material pairs in view. Run it with a display: xvfb-run -a -s "-screen 0
// 1920x1080x24" build/dev/bench/bench_rendering_frame
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

// Scene index, used both to look up the act and to load the level, so the two cannot drift apart.
constexpr int kDemoLevel1 = 3;

// Makes a new material on each call. Callers that place many shapes call it once and pass the same
// pointer along, which keeps the number of distinct mesh-and-material pairs far below the number
// of objects.
std::shared_ptr<engine::Material> Colored(const char* name, Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor("_BaseColor", color);
    return material;
}

// Returns the renderer so that a caller can add per-object properties; the enemy loop does this,
// the other calls ignore it.
engine::MeshRenderer& Shape(PrimitiveType type, Vector3 position, Vector3 scale,
                            const std::shared_ptr<engine::Material>& material) {
    engine::GameObject& object = engine::GameObject::Create("Shape");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    object.AddComponent<engine::MeshFilter>().sharedMesh = engine::Mesh::Primitive(type);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(material);
    return renderer;
}

// A 40 x 40 arena: ground, walls of crates, trees, a dozen tinted enemies, the hero with a sword, some beams.
void BuildArena() {
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::Light>();
    Shape(PrimitiveType::Plane, {0, 0, 0}, {4, 1, 4}, Colored("Ground", {0.36f, 0.42f, 0.3f, 1}));
    auto crate = Colored("Crate", {0.55f, 0.4f, 0.25f, 1});
    // t runs from -20 to 19 in steps of one, giving two rows of 40 crates at z = 20 and z = -20,
    // all 80 on one material.
    for (int i = 0; i < 40; ++i) {
        float t = static_cast<float>(i) - 20.0f;
        Shape(PrimitiveType::Box, {t, 0.5f, 20}, {1, 1, 1}, crate);
        Shape(PrimitiveType::Box, {t, 0.5f, -20}, {1, 1, 1}, crate);
    }
    auto bark = Colored("Bark", {0.35f, 0.25f, 0.15f, 1});
    auto leaves = Colored("Leaves", {0.2f, 0.5f, 0.2f, 1});
    for (int i = 0; i < 30; ++i) {
        // The remainders scatter the trees without a random generator, so each run draws the same
        // scene. As 37 % 36 is 1, x is simply i - 18 and no two trees share it, while z jumps
        // about: i = 1 gives (-17, -1), i = 2 gives (-16, 16).
        float x = static_cast<float>((i * 37) % 36) - 18.0f;
        float z = static_cast<float>((i * 53) % 36) - 18.0f;
        Shape(PrimitiveType::Cylinder, {x, 1, z}, {0.4f, 1, 0.4f}, bark);
        Shape(PrimitiveType::Sphere, {x, 2.6f, z}, {2, 2, 2}, leaves);
    }
    auto enemy = Colored("Enemy", {0.7f, 0.2f, 0.2f, 1});
    for (int i = 0; i < 12; ++i) {
        // Four columns at x = -4, -1, 2, 5 and three rows at z = 2, 5, 8. The row needs the
        // integer division i / 4: enemy 7 stands at (5, 5).
        auto& renderer = Shape(PrimitiveType::Capsule, {static_cast<float>(i % 4) * 3 - 4, 1, static_cast<float>(i / 4) * 3 + 2},
                               {1, 1, 1}, enemy);
        // The tint goes into a property block, not the material, so the twelve enemies still share
        // one material while showing three emission strengths: red 0, 0.1 and 0.2.
        engine::MaterialPropertyBlock tint;
        tint.SetColor("_EmissionColor", Color(0.1f * static_cast<float>(i % 3), 0, 0, 1));
        renderer.SetPropertyBlock(tint);
    }
    Shape(PrimitiveType::Capsule, {0, 1, 0}, {1, 1, 1}, Colored("Hero", {0.2f, 0.4f, 0.9f, 1}));
    Shape(PrimitiveType::Box, {0.6f, 1, 0.6f}, {0.1f, 0.1f, 1.2f}, Colored("Sword", {0.8f, 0.8f, 0.85f, 1}));
    for (int i = 0; i < 4; ++i) {
        auto& beam = engine::GameObject::Create("Beam").AddComponent<engine::LineRenderer>();
        // The beams fan out from the hero's position to x = -3, -1, 1 and 3 at z = 8.
        beam.SetPositions({{0, 1, 0}, {static_cast<float>(i) * 2 - 3, 1, 8}});
        beam.startWidth = 0.2f;
        beam.endWidth = 0.05f;
    }
}

// A 1920x1080 window without vsync, or none with the benchmark skipped and the reason given.
std::unique_ptr<engine::Window> OpenFullHdWindow(benchmark::State& state) {
    engine::WindowSettings settings;
    settings.width = 1920;
    settings.height = 1080;
    // With vsync on, Present could wait for the display's refresh, and the benchmark would measure
    // that wait instead of the frame's cost.
    settings.vsync = false;
    std::string whyNot;
    std::unique_ptr<engine::Window> window = engine::Window::Open(settings, whyNot);
    // A caller must still check for null and return, since marking the state as skipped does not
    // leave the calling function.
    if (window == nullptr) state.SkipWithError(("no window: " + whyNot).c_str());
    return window;
}

void BM_ArenaFrameAt1920x1080(benchmark::State& state) {
    // Declared before the application and the renderer, so it is destroyed after both.
    std::unique_ptr<engine::Window> window = OpenFullHdWindow(state);
    if (window == nullptr) return;
    engine::Application app;
    BuildArena();
    // This single tick lies outside the loop, so the timing covers drawing and presenting a still
    // scene, with no simulation.
    app.Tick();
    engine::SceneRenderer renderer;
    // The view uses the size the window reports, not the size requested; the width and height
    // counters show which size was measured.
    engine::RenderView view = engine::RenderView::LookAt({0, 14, -16}, {0, 0, 2}, 50.0f, window->width(), window->height());
    for (auto _ : state) {
        renderer.Render(view);
        window->Present();
    }
    const engine::RenderStats& stats = renderer.stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["meshMaterialPairs"] = stats.meshMaterialPairs;
    state.counters["renderers"] = stats.renderersDrawn;
    state.counters["culled"] = stats.renderersCulled;
    state.counters["width"] = window->width();
    state.counters["height"] = window->height();
}
BENCHMARK(BM_ArenaFrameAt1920x1080)->Unit(benchmark::kMillisecond);

// Ten decals under the arena's fighters and 2,000 living particles over it: four looping systems of 500, two
// drawn as quads and two as spheres.
void AddEffects() {
    auto mark = Colored("Mark", {1.0f, 0.8f, 0.2f, 0.6f});
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Decal");
        // The same grid formula as the enemies', at ground height, so the decals lie under the
        // first ten of the twelve: decal 9 is at (-1, 8).
        object.transform().SetPosition({static_cast<float>(i % 4) * 3 - 4, 0, static_cast<float>(i / 4) * 3 + 2});
        auto& decal = object.AddComponent<engine::DecalProjector>();
        decal.size = {1.4f, 1.4f};
        decal.SetSharedMaterial(mark);
    }
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Sparks");
        object.transform().SetPosition({static_cast<float>(i) * 4 - 6, 1.5f, 4});
        auto& system = object.AddComponent<engine::ParticleSystem>();
        system.startLifetime = engine::MinMaxCurve(2.0f);
        // 300 a second over a 2 second lifetime would sustain 600 particles, so the cap of 500 is
        // what limits each system. It is reached after about 1.7 seconds, before the first
        // particles die.
        system.emissionRate = 300.0f;
        system.maxParticles = 500;
        system.startSpeed = engine::MinMaxCurve(0.5f, 1.5f);
        system.startSize = engine::MinMaxCurve(0.2f);
        system.startColor = Color(1.0f, 0.5f, 0.2f, 1.0f);
        // A fixed seed per system keeps the particles repeatable between runs and different
        // between systems.
        system.randomSeed = i;
        // Systems 0 and 2 stop here and keep the default quads; 1 and 3 go on to get sphere
        // meshes.
        if (i % 2 == 0) continue;
        auto& look = object.AddComponent<engine::ParticleSystemRenderer>();
        look.renderMode = engine::ParticleSystemRenderer::RenderMode::Mesh;
        look.SetMeshes({engine::Mesh::Primitive(PrimitiveType::Sphere)});
    }
}

// The arena's frame, simulation and drawing, without effects (0) and with the ten decals and 2,000 particles (1).
void BM_ArenaEffectsFrameAt1920x1080(benchmark::State& state) {
    std::unique_ptr<engine::Window> window = OpenFullHdWindow(state);
    if (window == nullptr) return;
    engine::Application app;
    BuildArena();
    if (state.range(0) != 0) AddEffects();
    // Past the particles' first lifetime, so as many live as die.
    for (int i = 0; i < 180; ++i) app.Tick(engine::Application::kDefaultFrameSeconds);
    engine::SceneRenderer renderer;
    engine::RenderView view = engine::RenderView::LookAt({0, 14, -16}, {0, 0, 2}, 50.0f, window->width(), window->height());
    for (auto _ : state) {
        // The step is a constant, not the measured time, so a slow renderer does not make the
        // simulation advance further per frame.
        app.Tick(engine::Application::kDefaultFrameSeconds);
        renderer.Render(view);
        window->Present();
    }
    const engine::RenderStats& stats = renderer.stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["particles"] = stats.particles;
    state.counters["decals"] = stats.decals;
}
// Both arguments tick and draw the same arena, so the difference between the two results is the
// cost of the effects.
BENCHMARK(BM_ArenaEffectsFrameAt1920x1080)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first demo level from the game's content, started as `gloamreach --scene 3` starts it: one frame is the
// simulation's step, the UI's and the scene's drawing through the level's cameras, and the swap.
void BM_DemoLevelFrameAt1920x1080(benchmark::State& state) {
    std::unique_ptr<engine::Window> window = OpenFullHdWindow(state);
    if (window == nullptr) return;
    engine::ApplicationOptions options;
    options.contentPath = GLOAM_SOURCE_DIR "/content";
    options.persistentDataPath = (std::filesystem::temp_directory_path() / "gloamreach-bench-demo").string();
    engine::Application app(options);
    engine::Screen::SetResolution(window->width(), window->height());
    // Both flags are cleared before any scene loads, so a value left by an earlier session does
    // not steer this start.
    gloam::SaveSystem::SetLoadLastCheckpointOnNextStart(false);
    gloam::SaveSystem::SetSetStartingLives(false);
    gloam::RegisterGame(app);
    // Order matters here: scene 0 loads before the act manager is fetched, and the current act is
    // set before the level itself loads.
    app.sceneManager().LoadNow(0);
    auto acts = gloam::ActManager::Instance();
    acts->SetCurrentAct(acts->GetActDataFromSceneIndex(kDemoLevel1));
    app.sceneManager().LoadNow(kDemoLevel1);
    // Runs the level's opening frames untimed, so loading and start-up work stay out of the
    // result.
    for (int i = 0; i < 30; ++i) app.Tick(engine::Application::kDefaultFrameSeconds);
    engine::SceneRenderer renderer;
    engine::CanvasRenderer ui;
    for (auto _ : state) {
        app.Tick(engine::Application::kDefaultFrameSeconds);
        renderer.RenderCameras();
        // Drawn after the cameras so that the UI lands on top of the scene. Its draw calls are
        // counted by the canvas renderer and reported apart from the scene's.
        ui.Render(window->width(), window->height());
        window->Present();
    }
    const engine::RenderStats& stats = renderer.stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["meshMaterialPairs"] = stats.meshMaterialPairs;
    state.counters["renderers"] = stats.renderersDrawn;
    state.counters["particles"] = stats.particles;
    state.counters["uiDrawCalls"] = ui.drawCalls();
}
BENCHMARK(BM_DemoLevelFrameAt1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace
