#pragma once

#include <nlohmann/json.hpp>

#include <utility>

#include "bench/support/SavedApplication.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/SceneManager.h"

namespace bench {

// A level built from a scene document, with a save directory of its own, loaded and stepped past its first
// frames.
class JsonLevel : public SavedApplication {
public:
    static constexpr int kBuildIndex = 6;

    explicit JsonLevel(nlohmann::json document) : SavedApplication(Options()) {
        app->sceneManager().Register(kBuildIndex, "Level", [document = std::move(document)](engine::Scene& scene) {
            engine::SceneLoader::BuildFromJson(scene, document, "scenes/BenchLevel");
        });
        app->sceneManager().LoadNow(kBuildIndex);
        Ticks(3);
    }

private:
    static engine::ApplicationOptions Options() {
        engine::ApplicationOptions options;
        options.seed = 1;
        options.version = "bench";
        return options;
    }
};

}  // namespace bench
