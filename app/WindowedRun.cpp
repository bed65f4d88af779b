#include "WindowedRun.h"

#include <SDL.h>
#include <fmt/format.h>

#include <memory>
#include <ostream>
#include <stdexcept>

#include "PlaySession.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DeviceFeed.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/Window.h"
#include "engine/rendering/CanvasRenderer.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/SceneRenderer.h"
#include "engine/rendering/SceneTarget.h"
#include "engine/rendering/Screen.h"
#include "game/foundation/GameplayType.h"
#include "game/levels/LevelLoader.h"

namespace gloam {
namespace {

constexpr float kFrame = engine::Application::kDefaultFrameSeconds;

// While the scenes have no camera, the picture looks down on the world's origin from behind and above.
engine::RenderView DefaultView(const engine::Window& window) {
    return engine::RenderView::LookAt({0, 14, -12}, {0, 0, 0}, 50.0f, window.width(), window.height());
}

// The game's settings name the platform it plays as; MOBILE, also without settings, plays by touch.
bool PlaysByTouch() {
    LevelLoader* loader = LevelLoader::Instance().Get();
    return loader == nullptr || !loader->gameSettings || loader->gameSettings->GameplayType == GameplayType::MOBILE;
}

// Keeps the shown frames at the simulation's pace when the display does not wait for its refresh.
class FramePacer {
public:
    void Wait() {
        Uint64 now = SDL_GetPerformanceCounter();
        double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        if (last_ != 0) {
            double spent = static_cast<double>(now - last_) / frequency;
            if (spent < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000.0));
        }
        last_ = SDL_GetPerformanceCounter();
    }

private:
    Uint64 last_ = 0;
};

int WriteScreenshot(const engine::Window& window, const std::string& path, std::ostream& out) {
    try {
        engine::PngFile::Write(path, {window.width(), window.height(), window.ReadPixels()});
    } catch (const std::runtime_error& e) {
        engine::Log::Error(e.what());
        return 1;
    }
    out << fmt::format("screenshot: {} ({}x{})\n", path, window.width(), window.height());
    return 0;
}

}  // namespace

int RunWindowed(const HeadlessRunOptions& options, std::ostream& out) {
    std::string whyNot;
    engine::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    std::unique_ptr<engine::Window> window = engine::Window::Open(settings, whyNot);
    if (window == nullptr) {
        if (!options.screenshot.empty()) {
            out << fmt::format("no screenshot: {}\n", whyNot);
            return 1;
        }
        out << fmt::format("no window: {}; running headless\n", whyNot);
        HeadlessRunOptions headless = options;
        headless.window = false;
        return RunHeadless(headless, out);
    }

    engine::Log::ResetErrorCount();
    engine::Application app(AppOptions(options));
    engine::Screen::SetResolution(window->width(), window->height());
    if (auto failed = BootGame(app, options, out)) return *failed;
    // The window build plays the mix; without a sound card it plays on silently.
    app.GetService<engine::AudioSystem>().OpenDevice();
    engine::DeviceFeed feed(app.GetService<engine::InputSystem>());
    std::unique_ptr<engine::SceneRenderer> renderer;
    std::unique_ptr<engine::CanvasRenderer> ui;
    try {
        renderer = std::make_unique<engine::SceneRenderer>();
        ui = std::make_unique<engine::CanvasRenderer>();
    } catch (const std::runtime_error& e) {
        out << fmt::format("the scene cannot be drawn: {}\n", e.what());
        return 1;
    }
    engine::SceneTarget target;
    const auto& quality = app.GetService<engine::QualitySettings>();
    FramePacer pacer;
    int frames = options.limited ? FramesToRun(options) : -1;
    int shotFailed = 0;
    const PlaySession& session = app.GetService<PlaySession>();
    for (int frame = 0; (frames < 0 || frame < frames) && !session.Over(); ++frame) {
        feed.SetTouchPlay(PlaysByTouch());
        if (!window->PumpEvents(feed)) break;
        engine::Screen::SetResolution(window->width(), window->height());
        app.Tick(kFrame);
        // A mouse standing in for a finger stays visible, or a player without a touchscreen could not aim it.
        const engine::Cursor& cursor = engine::Cursor::Current();
        window->ApplyCursor(cursor.visible || feed.mouseAsFinger, cursor.lockState);
        // The quality level in force decides the scene's resolution and samples; the interface draws at full size.
        target.Begin(window->width(), window->height(), quality.renderScale(), quality.antiAliasing());
        renderer->SetViewportScale(target.viewportScale());
        if (!renderer->RenderCameras()) renderer->Render(DefaultView(*window));
        target.Present();
        ui->Render(window->width(), window->height());
        bool last = frame + 1 == frames;
        if (last && !options.screenshot.empty()) shotFailed = WriteScreenshot(*window, options.screenshot, out);
        window->Present();
        if (options.screenshot.empty()) pacer.Wait();
    }
    int result = FinishRun(options, out);
    return result != 0 ? result : shotFailed;
}

}  // namespace gloam
