#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/TempDirectory.h"

namespace gloam::testing {

// A fresh Application per test with a fixed seed and frame time, its own empty save directory, and a capture of
// every log line.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = engine::Application::kDefaultFrameSeconds;

    explicit SceneFixture(std::uint32_t seed = 1234, std::string contentPath = {})
        : SceneFixture(Options(seed, std::move(contentPath))) {}
    // Options of its own; the save directory is always the fixture's.
    explicit SceneFixture(engine::ApplicationOptions options)
        : app_(std::make_unique<engine::Application>(WithSaveDir(std::move(options), saveDir_.string()))) {}

    engine::Application& app() { return *app_; }
    engine::SceneManager& scenes() { return app_->sceneManager(); }

    void StepFrames(int frames, float frameSeconds = kFrame) {
        for (int i = 0; i < frames; ++i) app_->Tick(frameSeconds);
    }

    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float frameSeconds = kFrame) {
        double end = engine::Time::unscaledTimeAsDouble() + seconds - 1e-6;
        while (engine::Time::unscaledTimeAsDouble() < end) app_->Tick(frameSeconds);
    }

    // Steps frames until `done` holds, at most `limit` of them; whether it came to hold.
    template <class Predicate>
    bool StepUntil(Predicate done, int limit = 600) {
        for (int frame = 0; frame < limit && !done(); ++frame) app_->Tick(kFrame);
        return done();
    }

    engine::GameObject& Create(std::string name = "GameObject") { return engine::GameObject::Create(std::move(name)); }

    // Registers a scene built in code and loads it now.
    void LoadScene(int buildIndex, std::string name, engine::SceneBuilder builder) {
        scenes().Register(buildIndex, std::move(name), std::move(builder));
        scenes().LoadNow(buildIndex);
    }

    // Registers a scene built from a scene document (the format of content/scenes files) and loads it now;
    // problems go to the asset database's report.
    void LoadJsonScene(int buildIndex, std::string name, const std::string& document) {
        nlohmann::json parsed = nlohmann::json::parse(document);
        std::string path = "scenes/" + name;
        LoadScene(buildIndex, std::move(name), [parsed, path](engine::Scene& scene) {
            engine::SceneLoader::BuildFromJson(scene, parsed, path);
        });
    }

    engine::LogCapture log;

    static engine::ApplicationOptions Options(std::uint32_t seed, std::string contentPath = {}) {
        engine::ApplicationOptions options;
        options.seed = seed;
        options.version = "test";
        options.contentPath = std::move(contentPath);
        return options;
    }

private:
    static engine::ApplicationOptions WithSaveDir(engine::ApplicationOptions options, std::string saveDir) {
        options.persistentDataPath = std::move(saveDir);
        return options;
    }

    TempDirectory saveDir_;  // before app_, which is built with its path
    std::unique_ptr<engine::Application> app_;
};

}  // namespace gloam::testing
