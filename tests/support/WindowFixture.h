#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/Window.h"
#include "engine/rendering/RenderView.h"
#include "engine/rendering/SceneRenderer.h"
#include "engine/rendering/Screen.h"
#include "tests/support/LeakSuppressions.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {

// A display for windowed tests: the one DISPLAY names, or else an Xvfb started for this test process (and
// stopped at its end). CI runs the tests under xvfb-run, which sets DISPLAY.
class TestDisplay {
public:
    static bool Ensure(std::string& whyNot) {
        static TestDisplay display;
        PinGraphicsDrivers();
        whyNot = display.failure_;
        return display.failure_.empty();
    }
    ~TestDisplay() {
        if (server_ <= 0) return;
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
    }

private:
    // The OpenGL libraries stay loaded to the end of the process (SDL would unload them with each window), so
    // the leak checker still sees what their globals hold.
    static void PinGraphicsDrivers() {
        static const bool pinned = [] {
            for (const char* library : {"libGL.so.1", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
                ::dlopen(library, RTLD_NOW | RTLD_NODELETE);
            }
            return true;
        }();
        (void)pinned;
    }

    TestDisplay() {
        if (const char* name = std::getenv("DISPLAY"); name != nullptr && *name != '\0') return;
        failure_ = StartServer();
    }

    // Xvfb writes the display number it chose to the descriptor it is given, which avoids racing other
    // test processes for a free number.
    std::string StartServer() {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return "no pipe for Xvfb";
        server_ = ::fork();
        if (server_ == 0) {
            ::close(pipeEnds[0]);
            int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDERR_FILENO);
            ::dup2(quiet, STDOUT_FILENO);
            std::string fd = std::to_string(pipeEnds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        std::string number;
        pollfd wait{pipeEnds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&wait, 1, 10000) > 0 && ::read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(pipeEnds[0]);
        if (server_ < 0 || number.empty()) return "DISPLAY is not set and Xvfb is not installed or did not start";
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        return {};
    }

    std::string failure_;
    pid_t server_ = -1;
};

// A scene fixture with a small window and the scene renderer; its tests are skipped, saying why, where no
// display can be made.
class WindowFixture : public SceneFixture {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    explicit WindowFixture(engine::ApplicationOptions options = Options(1234)) : SceneFixture(std::move(options)) {}

    void SetUp() override {
        std::string whyNot;
        if (!TestDisplay::Ensure(whyNot)) GTEST_SKIP() << "windowed test skipped: " << whyNot;
        engine::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        window_ = engine::Window::Open(settings, whyNot);
        if (window_ == nullptr) GTEST_SKIP() << "windowed test skipped: " << whyNot;
        renderer_ = std::make_unique<engine::SceneRenderer>();
        engine::Screen::SetResolution(window_->width(), window_->height());
    }

    void TearDown() override {
        renderer_.reset();
        window_.reset();
    }

    engine::Window& window() { return *window_; }
    engine::SceneRenderer& renderer() { return *renderer_; }

    // A view from `eye` towards `target` over the whole window.
    engine::RenderView View(engine::Vector3 eye, engine::Vector3 target) const {
        return engine::RenderView::LookAt(eye, target, 60.0f, window_->width(), window_->height());
    }

    // Draws the loaded scenes and reads the picture back.
    engine::Picture Draw(const engine::RenderView& view) {
        renderer_->Render(view);
        return Capture();
    }
    // Draws through the scenes' cameras.
    engine::Picture DrawCameras() {
        renderer_->RenderCameras();
        return Capture();
    }
    engine::Picture Capture() {
        engine::Picture picture{window_->width(), window_->height(), window_->ReadPixels()};
        window_->Present();
        return picture;
    }

    // The pixel at (x, y) from the top-left corner.
    static engine::Color Pixel(const engine::Picture& picture, int x, int y) {
        std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
        return {picture.rgba[at] / 255.0f, picture.rgba[at + 1] / 255.0f, picture.rgba[at + 2] / 255.0f,
                picture.rgba[at + 3] / 255.0f};
    }

    // Where a world point lands in the picture, in pixels from the top-left corner.
    static engine::Vector2 Projected(const engine::RenderView& view, engine::Vector3 point) {
        engine::Vector3 ndc = view.viewProjection().MultiplyPoint(point);
        return {(ndc.x * 0.5f + 0.5f) * view.width, (0.5f - ndc.y * 0.5f) * view.height};
    }

private:
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::SceneRenderer> renderer_;
};

}  // namespace gloam::testing
