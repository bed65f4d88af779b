#pragma once

#include "engine/core/Application.h"

namespace engine {

// The size of the screen in pixels. Headless runs pretend to a 1920x1080 screen; a window sets its own size.
class Screen : public Service {
public:
    static constexpr int kHeadlessWidth = 1920;
    static constexpr int kHeadlessHeight = 1080;

    explicit Screen(Application&) {}

    static Screen& Current() { return Application::Current().GetService<Screen>(); }
    static int width() { return Current().width_; }
    static int height() { return Current().height_; }
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }

    // Sizes below one pixel are raised to one, so aspects and viewports never divide by zero.
    static void SetResolution(int width, int height) { Current().Resize(width, height); }
    void Resize(int width, int height);

private:
    int width_ = kHeadlessWidth;
    int height_ = kHeadlessHeight;
};

}  // namespace engine
