#pragma once

#include <memory>
#include <utility>

#include "engine/core/Application.h"
#include "tests/support/TempDirectory.h"

namespace bench {

// An Application with a save directory of its own, removed with everything in it once the Application is
// gone: whatever saves (the player state, checkpoints) writes there.
class SavedApplication {
public:
    explicit SavedApplication(engine::ApplicationOptions options = {})
        : app(std::make_unique<engine::Application>(WithSaves(std::move(options), saves_.string()))) {}

    void Ticks(int frames) {
        for (int i = 0; i < frames; ++i) app->Tick();
    }

private:
    static engine::ApplicationOptions WithSaves(engine::ApplicationOptions options, std::string directory) {
        options.persistentDataPath = std::move(directory);
        return options;
    }

    // Made before the Application and removed after it.
    gloam::testing::TempDirectory saves_;

public:
    std::unique_ptr<engine::Application> app;
};

}  // namespace bench
