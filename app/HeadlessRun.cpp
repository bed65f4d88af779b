#include "HeadlessRun.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "PlaySession.h"
#include "engine/assets/ContentValidator.h"
#include "engine/assets/DataReport.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/navigation/NavMeshLayerCache.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/UIDump.h"
#include "game/Game.h"
#include "game/GameClasses.h"
#include "game/progression/ActManager.h"

namespace gloam {

engine::ApplicationOptions AppOptions(const HeadlessRunOptions& options) {
    return {.seed = options.seed,
            .version = options.version,
            .persistentDataPath = options.saveDir,
            .contentPath = options.contentDir};
}

namespace {

// The boot scene's kept objects (the act manager, the transition overlay) stay; the boot scene itself is
// replaced before its first frame, so it never loads the main menu. The act holding the level becomes the
// selected one, so the level goes on to the next of its act.
bool StartAtScene(engine::Application& app, const HeadlessRunOptions& options, std::ostream& out) {
    if (!app.sceneManager().HasBuildIndex(options.scene)) {
        engine::DataReport report;
        std::string scenes;
        for (const auto& [index, path] : engine::SceneLoader::ReadIndex(options.contentDir, report)) {
            scenes += fmt::format("  {} {}\n", index, path);
        }
        out << fmt::format("no scene with build index {}; the scenes are:\n{}", options.scene, scenes);
        return false;
    }
    auto acts = ActManager::Instance();
    acts->SetCurrentAct(acts->GetActDataFromSceneIndex(options.scene));
    app.sceneManager().LoadNow(options.scene);
    return true;
}

}  // namespace

std::optional<int> BootGame(engine::Application& app, const HeadlessRunOptions& options, std::ostream& out) {
    // The devices a PC has, and a gamepad and a touchscreen too headless or where a script or the bot plays
    // them, so a recording plays the same in a window; there game controllers join as they connect.
    auto& input = app.GetService<engine::InputSystem>();
    input.AddDevice<engine::Keyboard>();
    input.AddDevice<engine::Mouse>();
    if (!options.window || !options.inputScript.empty() || options.autopilot) {
        input.AddDevice<engine::Gamepad>();
        input.AddDevice<engine::Touchscreen>();
    }
    if (!options.inputScript.empty()) {
        try {
            engine::InputScript::Load(options.inputScript).Attach(input);
        } catch (const std::invalid_argument& e) {
            engine::Log::Error(e.what());
            return 2;
        }
    }
    engine::NavMeshLayerCache::Shared().SetDirectory(options.cacheDir.empty() ? std::filesystem::path{}
                                                                              : std::filesystem::path(options.cacheDir) / "navmesh");
    // Nobody hears a headless mix unless --audio-out records it; the window's run opens a device.
    app.GetService<engine::AudioSystem>().SetMixUnheard(false);
    // Nobody sees a headless run's effects either, unless asked for them; the game plays the same.
    app.GetService<engine::QualitySettings>().SetVisualEffectsAllowed(options.window || options.visualEffects);
    if (auto failed = app.GetService<PlaySession>().Begin(options, out)) return failed;
    RegisterGame(app);
    if (!app.sceneManager().HasBuildIndex(0)) {
        out << fmt::format("no boot scene: {}/scenes/index.json lists no usable scene 0\n", options.contentDir);
        return 1;
    }
    app.sceneManager().LoadNow(0);
    if (options.scene >= 0 && !StartAtScene(app, options, out)) return 1;
    return std::nullopt;
}

int FramesToRun(const HeadlessRunOptions& options) {
    const float frame = engine::Application::kDefaultFrameSeconds;
    if (options.autopilot && !options.limited) return static_cast<int>(std::ceil(PlaySession::kAutopilotSeconds / frame));
    return options.seconds > 0 ? static_cast<int>(std::ceil(options.seconds / frame)) : options.frames;
}

int FinishRun(const HeadlessRunOptions& options, std::ostream& out) {
    std::optional<int> unfinished = engine::Application::Current().GetService<PlaySession>().Finish(options, out);
    engine::Log::PrintRepeats();
    int errors = engine::Log::ErrorCount();
    out << fmt::format("frames: {}\ngame seconds: {:.3f}\nerrors: {}\n", engine::Time::frameCount(),
                       engine::Time::time(), errors);
    if (options.dumpUi) out << engine::UIDump::Write(engine::Application::Current().GetService<engine::CanvasRegistry>());
    if (errors > 0 && !options.keepGoing) return 1;
    return unfinished.value_or(0);
}

int RunHeadless(const HeadlessRunOptions& options, std::ostream& out) {
    engine::Log::ResetErrorCount();
    engine::Application app(AppOptions(options));
    if (auto failed = BootGame(app, options, out)) return *failed;
    int frames = FramesToRun(options);
    const PlaySession& session = app.GetService<PlaySession>();
    for (int i = 0; i < frames && !session.Over(); ++i) app.Tick(engine::Application::kDefaultFrameSeconds);
    return FinishRun(options, out);
}

int RunValidation(const HeadlessRunOptions& options, std::ostream& out) {
    RegisterGameClasses();
    engine::Application app(AppOptions(options));
    engine::DataReport report = engine::ContentValidator::Validate(app);
    out << report.ToString();
    out << fmt::format("{}: {} problem{}\n", options.contentDir, report.size(), report.size() == 1 ? "" : "s");
    return report.empty() ? 0 : 1;
}

}  // namespace gloam
