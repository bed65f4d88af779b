/*
 * Owns the SDL window, its OpenGL context and the SDL subsystems beneath them, from Open to the
 * destructor. Each frame PumpEvents takes SDL's queue, lets the window react first and then hands
 * the event to the device feed with the current surface size. ReadPixels has to come before
 * Present, which swaps the back buffer away. Cursor changes are remembered, so repeated requests
 * do not reach SDL.
 */
#include "engine/platform/Window.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

#include "engine/input/Cursor.h"
#include "engine/platform/DeviceFeed.h"

namespace engine {
namespace {

// SDL counts subsystem users, so each quit must name the same set that was started.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        // A variable that is set but empty counts as no display.
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return true;
    }
    return false;
}

std::string SdlFailure(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& whyNot) {
    // Without a display SDL would try the console's framebuffer; a headless machine runs headless instead.
    if (!HasDisplay()) {
        whyNot = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        whyNot = SdlFailure("SDL video cannot start");
        return nullptr;
    }
    // SDL reads these attributes while making the window and context, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, flags);
    if (window == nullptr) {
        // The error text is taken before the cleanup calls, which could replace it.
        whyNot = SdlFailure("the window cannot be made");
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        whyNot = SdlFailure("no OpenGL 3.3 core context");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    // The interval applies to the current context, which SDL_GL_CreateContext has just made this
    // one.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    // The constructor is private, out of make_unique's reach. From here the Window owns both
    // handles, and its destructor does the cleanup.
    std::unique_ptr<Window> result(new Window(window, context));
    if (settings.fullscreen) result->SetFullscreen(true);
    return result;
}

Window::Window(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) { RefreshSize(); }

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

// Surface pixels, not window units: on a high-DPI display a 1280x720 window may have a 2560x1440
// surface.
void Window::RefreshSize() { SDL_GL_GetDrawableSize(window_, &width_, &height_); }

void Window::SetFullscreen(bool fullscreen) {
    // A refused switch leaves fullscreen_ as it was, so the next toggle asks for the same mode
    // again.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    fullscreen_ = fullscreen;
    RefreshSize();
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closeRequested_ = true;
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
    }
    // Key repeats are ignored; otherwise holding F11 would flip the mode over and over.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
        bool altEnter = event.key.keysym.scancode == SDL_SCANCODE_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0;
        if (event.key.keysym.scancode == SDL_SCANCODE_F11 || altEnter) SetFullscreen(!fullscreen_);
    }
}

bool Window::PumpEvents(DeviceFeed& feed) {
    feed.BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The window goes first so that a resize is already in width_ and height_ when the feed
        // gets the size for this event.
        Handle(event);
        feed.SetScreenSize(width_, height_);
        feed.Handle(event);
    }
    // Covers a frame without events, when the loop never passed the size on.
    feed.SetScreenSize(width_, height_);
    return !closeRequested_;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

std::vector<std::uint8_t> Window::ReadPixels() const {
    std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height_));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // OpenGL returns the bottom row first. At height 720, output row 0 is copied from row 719.
    for (int y = 0; y < height_; ++y) {
        std::memcpy(topDown.data() + static_cast<std::size_t>(y) * row,
                    bottomUp.data() + static_cast<std::size_t>(height_ - 1 - y) * row, row);
    }
    return topDown;
}

void Window::ApplyCursor(const Cursor& cursor) { ApplyCursor(cursor.visible, cursor.lockState); }

void Window::ApplyCursor(bool visible, CursorLockMode lockState) {
    int shown = visible ? 1 : 0;
    // cursorShown_ starts at -1, neither 0 nor 1, so the first call reaches SDL.
    if (shown != cursorShown_) {
        SDL_ShowCursor(shown != 0 ? SDL_ENABLE : SDL_DISABLE);
        cursorShown_ = shown;
    }
    int lock = static_cast<int>(lockState);
    if (lock == cursorLock_) return;
    // Locked uses relative mode and Confined uses the grab; setting both each time releases the
    // one left behind.
    SDL_SetRelativeMouseMode(lockState == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window_, lockState == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    cursorLock_ = lock;
}

}  // namespace engine
