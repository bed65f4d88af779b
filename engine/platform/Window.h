#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Cursor;
enum class CursorLockMode;
class DeviceFeed;

struct WindowSettings {
    int width = 1280;
    int height = 720;
    std::string title = "Gloamreach";
    bool vsync = true;
    bool fullscreen = false;
};

// The game's window: SDL video with an OpenGL 3.3 core context, resizable, with a fullscreen toggle (F11 or
// Alt+Enter). The simulation keeps its own fixed frame time; the window only shows the frames.
class Window {
public:
    // Null, with the reason in `whyNot`, where no window can be made (no display, no OpenGL 3.3).
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& whyNot);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the drawing surface in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool fullscreen);

    // Handles the window's own events (close, resize, the fullscreen keys) and passes every event to the
    // feed; false once the window was asked to close.
    bool PumpEvents(DeviceFeed& feed);
    // Shows what was drawn since the last call; waits for the display's refresh when vsync is on.
    void Present();
    // The drawn frame before it is presented: RGBA bytes, top row first.
    std::vector<std::uint8_t> ReadPixels() const;
    // Shows, hides or confines the system cursor as the cursor state says.
    void ApplyCursor(const Cursor& cursor);
    void ApplyCursor(bool visible, CursorLockMode lockState);

private:
    Window(SDL_Window* window, SDL_GLContext context);
    void RefreshSize();
    void Handle(const SDL_Event& event);

    SDL_Window* window_;
    SDL_GLContext context_;
    int width_ = 0;
    int height_ = 0;
    bool fullscreen_ = false;
    bool closeRequested_ = false;
    int cursorShown_ = -1;
    int cursorLock_ = -1;
};

}  // namespace engine
