#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "PlaySession.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/foundation/EventBusTap.h"
#include "game/hero/PlayerCharacter.h"
#include "game/persistence/SaveSystem.h"
#include "tests/support/TempDirectory.h"

namespace gloam::testing {

// The shipped game played in this process the way `gloamreach --scene N --autopilot` plays it, one frame at a
// time, so a test can look at the scene between frames. Each run has its own save directory and Application.
class PlayFixture : public ::testing::Test {
protected:
    static constexpr int kLevel1 = 3;
    static constexpr float kFrame = engine::Application::kDefaultFrameSeconds;

    void TearDown() override {
        app_.reset();
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
    }

    static HeadlessRunOptions LevelOptions(int scene, std::uint32_t seed) {
        HeadlessRunOptions options;
        options.contentDir = GLOAM_SOURCE_DIR "/content";
        options.scene = scene;
        options.seed = seed;
        options.autopilot = true;
        options.limited = true;
        options.version = "test";
        return options;
    }

    // Boots the game; the save directory is this run's own unless the options name one.
    void Boot(HeadlessRunOptions options) {
        app_.reset();
        // The save system's flags live for the whole process; a fresh start has none set.
        SaveSystem::SetLoadStartingCheckpointOnNextStart(false);
        SaveSystem::SetLoadLastCheckpointOnNextStart(false);
        SaveSystem::SetLoadNextLevelDataOnNextStart(false);
        SaveSystem::SetSetStartingLives(false);
        saves_.push_back(std::make_unique<TempDirectory>());
        if (options.saveDir.empty()) options.saveDir = saves_.back()->string();
        options_ = options;
        engine::Log::ResetErrorCount();
        app_ = std::make_unique<engine::Application>(AppOptions(options));
        heard.clear();
        app_->GetService<EventBusTap>().onRaise.Add([this](std::string_view name, const EventParam& param) {
            heard.push_back({std::string(name), engine::Time::frameCount(), param});
            if (onEvent) onEvent(heard.back());
        });
        auto failed = BootGame(*app_, options, output);
        ASSERT_FALSE(failed.has_value()) << output.str();
    }

    struct Heard {
        std::string name;
        int frame;
        EventParam param;
    };
    int Count(std::string_view name) const {
        int count = 0;
        for (const Heard& h : heard) count += h.name == name ? 1 : 0;
        return count;
    }

    // Steps frames until `done` holds or `seconds` of game time have passed; whether it held.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        double end = engine::Time::timeAsDouble() + seconds;
        while (!done()) {
            if (engine::Time::timeAsDouble() >= end) return false;
            app_->Tick(kFrame);
        }
        return true;
    }
    void PlayFrames(int frames) {
        for (int i = 0; i < frames; ++i) app_->Tick(kFrame);
    }
    // Plays until the session's run is over, as the executable's run does; the frames it took.
    int PlayUntilOver() {
        const int most = FramesToRun(options_);
        const PlaySession& session = app_->GetService<PlaySession>();
        int frames = 0;
        for (; frames < most && !session.Over(); ++frames) app_->Tick(kFrame);
        return frames;
    }

    // Ends the run as the executable does (the summary into `output`) and lets the Application go.
    int Finish() {
        int code = FinishRun(options_, output);
        app_.reset();
        return code;
    }

    // A copy of the shipped content whose demo levels play as MOBILE, in this test's files; its folder.
    std::string MobileContent() const {
        const std::filesystem::path content = files.path() / "content";
        std::filesystem::copy(GLOAM_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
        std::ofstream(content / "assets" / "DemoLevelSettings.json")
            << R"({"class": "GeneralGameSettings", "GameplayType": "MOBILE"})";
        return content.string();
    }

    int ActiveScene() const { return app_->sceneManager().GetActiveScene().buildIndex(); }
    static PlayerCharacter* Hero() { return engine::FindObjectOfType<PlayerCharacter>(); }

    static std::string ReadFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The event names of an event log, in order.
    static std::vector<std::string> EventNames(const std::string& eventLog) {
        std::vector<std::string> names;
        std::istringstream lines(eventLog);
        for (std::string line; std::getline(lines, line);) {
            std::size_t tab = line.find('\t');
            names.push_back(line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1));
        }
        return names;
    }

    engine::LogCapture log;
    // Every event of the bus since the boot, and a listener called as each is heard.
    std::vector<Heard> heard;
    std::function<void(const Heard&)> onEvent;
    std::ostringstream output;
    TempDirectory files;

private:
    std::vector<std::unique_ptr<TempDirectory>> saves_;
    HeadlessRunOptions options_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace gloam::testing
