/*
 * Compares the cost of moving the camera along rails with that of its normal follow. A shared
 * fixture loads the hero and camera prefabs, lays two curved paths and starts the rails; each
 * benchmark then moves the hero one step and calls a single camera method directly. No application
 * tick runs inside the timing loops, so the rest of the frame stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/paths/BezierPathComponent.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/CameraOnRailsController.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"

namespace {

// The shipped hero and camera rig beside a rails stretch of 8 anchors winding 70 units along +z, the hero
// walking up and down it.
struct RailsField {
    // Held by pointer because the options must be filled in before the application is built. The
    // raw pointers below own nothing and are valid only while it lives.
    std::unique_ptr<engine::Application> app;
    gloam::PlayerCharacter* hero = nullptr;
    gloam::CameraMovement* rig = nullptr;
    gloam::CameraOnRailsController* rails = nullptr;

    RailsField() {
        engine::ApplicationOptions options;
        options.contentPath = GLOAM_SOURCE_DIR "/content";
        app = std::make_unique<engine::Application>(options);
        engine::GameObject::Create("EventManager").AddComponent<gloam::EventManager>();
        auto& assets = app->GetService<engine::AssetDatabase>();
        hero = engine::Instantiate(assets.LoadPrefab("prefabs/Hero")).GetComponent<gloam::PlayerCharacter>();
        rig = engine::Instantiate(assets.LoadPrefab("prefabs/CameraRig")).GetComponent<gloam::CameraMovement>();
        rails = &engine::GameObject::Create("Rails").AddComponent<gloam::CameraOnRailsController>();
        rails->playerPath = &Path("HeroPath", 0.0f, 0.0f);
        rails->cameraPath = &Path("CameraPath", 8.0f, 6.0f);
        // The paths are assigned before these frames, and the rails start only after them, once
        // the new components have had their first updates.
        app->Tick();
        app->Tick();
        rails->StartCameraRailing();
    }

    // Anchors zigzag by 4 in x and advance by 10 in z. With side 8 and up 6, anchor 3 lies at (12,
    // 6, 30).
    static engine::BezierPathComponent& Path(const char* name, float side, float up) {
        auto& path = engine::GameObject::Create(name).AddComponent<engine::BezierPathComponent>();
        path.SetThroughAnchors(true);
        std::vector<engine::Vector3> anchors;
        for (int i = 0; i < 8; ++i) anchors.push_back({side + (i % 2 == 0 ? 0.0f : 4.0f), up, 10.0f * static_cast<float>(i)});
        path.SetPoints(std::move(anchors));
        return path;
    }

    // The hero keeps to x = 2, midway between the zigzag's sides, and moves 0.5 per frame: frame
    // 139 gives z = 69.5 and frame 140 starts again at 0.
    void WalkTo(long frame) const {
        const float z = static_cast<float>(frame % 140) * 0.5f;
        hero->transform().SetPosition({2.0f, 0.0f, z});
    }
};

// The rails mover alone: the hero's closest time on its path, the camera's point, the pivot's turn.
void BM_RailFollow(benchmark::State& state) {
    RailsField field;
    long frame = 0;
    for (auto _ : state) {
        field.WalkTo(frame++);
        field.rails->CameraOnRails();
    }
}
BENCHMARK(BM_RailFollow)->Unit(benchmark::kMicrosecond);

// The rig's normal follow over the same walk, for comparison.
void BM_DefaultFollow(benchmark::State& state) {
    RailsField field;
    // The fixture's constructor has already started the rails, so they are stopped before the
    // normal follow is timed.
    field.rails->StopCameraRailing();
    long frame = 0;
    for (auto _ : state) {
        field.WalkTo(frame++);
        field.rig->MoveCameraDefault();
    }
}
BENCHMARK(BM_DefaultFollow)->Unit(benchmark::kMicrosecond);

}  // namespace
