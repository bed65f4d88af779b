#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Notifier.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// Fills a freshly made scene with its objects.
using SceneBuilder = std::function<void(Scene&)>;

// Scenes by build index. A load replaces the active scene at the end of the frame; objects kept across loads
// live in a scene of their own.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void Register(int buildIndex, std::string name, SceneBuilder builder);
    int sceneCountInBuildSettings() const;
    bool HasBuildIndex(int buildIndex) const { return builds_.contains(buildIndex); }
    int BuildIndexOf(std::string_view name) const;  // -1 when unknown

    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name) { LoadScene(CheckedIndexOf(name)); }
    // Progress rises over frames and holds at 0.9 until allowSceneActivation, then the scene activates.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Builds the scene now: for start-up and tests, outside a frame.
    void LoadNow(int buildIndex);

    Scene& GetActiveScene() const { return *active_; }
    Scene& keptScene() const { return *kept_; }
    void KeepAcrossLoads(GameObject& object);

    Notifier<Scene&, LoadSceneMode> sceneLoaded;
    Notifier<Scene&> sceneUnloaded;

    template <class F>
    void ForEachLoadedScene(F&& visit) const {
        visit(*active_);
        visit(*kept_);
    }

    // Engine side: the end-of-frame step.
    void ProcessPendingLoads();
    void UnloadAll();

private:
    struct Build {
        std::string name;
        SceneBuilder builder;
    };
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;
    };

    int CheckedIndexOf(std::string_view name) const;
    const Build& CheckedBuild(int buildIndex) const;
    void Activate(int buildIndex);
    void Unload(Scene& scene);

    std::map<int, Build> builds_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::deque<PendingLoad> pending_;
};

}  // namespace engine
