/*
 * Keeps the registered scene builders and two live scenes: the active one, which a load replaces,
 * and one whose objects survive loads. LoadScene and LoadSceneAsync only queue a request;
 * ProcessPendingLoads works through the queue in order, and Activate unloads the old scene, builds
 * and wakes the new one, then announces it. LoadNow skips the queue.
 */
#include "engine/core/SceneManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObjects.h"

namespace engine {
namespace {
constexpr float kAsyncProgressPerFrame = 0.3f;
constexpr float kAsyncHeldProgress = 0.9f;
}  // namespace

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled", -1)), kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    active_->loaded_ = true;
    kept_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    builds_[buildIndex] = Build{std::move(name), std::move(builder)};
}

int SceneManager::sceneCountInBuildSettings() const { return static_cast<int>(builds_.size()); }

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (const auto& [index, build] : builds_) {
        if (build.name == name) return index;
    }
    return -1;
}

int SceneManager::CheckedIndexOf(std::string_view name) const {
    int index = BuildIndexOf(name);
    if (index < 0) throw std::invalid_argument(fmt::format("Scene '{}' is not in the build", name));
    return index;
}

const SceneManager::Build& SceneManager::CheckedBuild(int buildIndex) const {
    auto it = builds_.find(buildIndex);
    if (it == builds_.end()) {
        throw std::invalid_argument(fmt::format("Scene with build index {} is not in the build", buildIndex));
    }
    return it->second;
}

void SceneManager::LoadScene(int buildIndex) {
    // Checked here so that an unknown index throws at the caller, not later when the queue is
    // processed.
    CheckedBuild(buildIndex);
    pending_.push_back({buildIndex, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    CheckedBuild(buildIndex);
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back({buildIndex, operation});
    return operation;
}

void SceneManager::LoadNow(int buildIndex) {
    CheckedBuild(buildIndex);
    Activate(buildIndex);
}

void SceneManager::ProcessPendingLoads() {
    while (!pending_.empty()) {
        PendingLoad load = pending_.front();
        if (load.operation) {
            // Starting from 0, progress reaches 0.3, 0.6 and 0.9 over three calls. The return
            // below also holds back the requests queued behind this one.
            if (load.operation->progress() < kAsyncHeldProgress) {
                load.operation->SetProgress(
                    std::min(kAsyncHeldProgress, load.operation->progress() + kAsyncProgressPerFrame));
            }
            if (load.operation->progress() < kAsyncHeldProgress || !load.operation->allowSceneActivation) return;
        }
        // Removed before activation, so a load queued by scene code while it activates is picked
        // up by this same loop.
        pending_.pop_front();
        Activate(load.buildIndex);
        if (load.operation) load.operation->Complete();
    }
}

void SceneManager::Activate(int buildIndex) {
    const Build& build = CheckedBuild(buildIndex);
    Unload(*active_);
    active_ = std::make_unique<Scene>(build.name, buildIndex);
    SceneObjects::Changed();
    Scene& scene = *active_;
    scene.building_ = true;
    // A builder that throws a std::exception leaves a partly filled scene, which is still woken
    // and announced below.
    try {
        build.builder(scene);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Building scene '{}' failed: {}", build.name, e.what()));
    }
    scene.building_ = false;
    Application::Current().AwakeScene(scene);
    scene.loaded_ = true;
    sceneLoaded.Invoke(scene, LoadSceneMode::Single);
}

void SceneManager::Unload(Scene& scene) {
    // The loop relies on each destruction taking the object out of roots_; otherwise it would not
    // end.
    Application& app = Application::Current();
    while (!scene.roots_.empty()) app.DestroyImmediately(scene.roots_.front()->gameObject());
    scene.loaded_ = false;
    // When called from Activate, the scene is freed right after this, so listeners must not keep
    // the reference.
    sceneUnloaded.Invoke(scene);
}

void SceneManager::UnloadAll() {
    Unload(*active_);
    Unload(*kept_);
}

void SceneManager::KeepAcrossLoads(GameObject& object) {
    if (object.transform().parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.Path());
        return;
    }
    if (&object.scene() == kept_.get()) return;
    // The old root list has to be fetched before SetScene changes what object.scene() returns.
    auto& roots = object.scene().roots_;
    std::erase(roots, &object.transform());
    kept_->roots_.push_back(&object.transform());
    object.SetScene(*kept_);
    SceneObjects::Changed();
}

}  // namespace engine
