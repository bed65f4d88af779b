#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Texture2D.h"

namespace engine {

enum class CursorLockMode { None, Locked, Confined };
enum class CursorMode { Auto, ForceSoftware };

// The system cursor. Headless there is none to draw; what it would show is state tests can read.
class Cursor : public Service {
public:
    explicit Cursor(Application&) {}

    static Cursor& Current() { return Application::Current().GetService<Cursor>(); }

    bool visible = true;
    CursorLockMode lockState = CursorLockMode::None;

    // No texture means the system's default cursor.
    void SetCursor(std::shared_ptr<const Texture2D> texture, Vector2 hotspot, CursorMode mode);
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    Vector2 hotspot() const { return hotspot_; }
    CursorMode mode() const { return mode_; }

private:
    std::shared_ptr<const Texture2D> texture_;
    Vector2 hotspot_;
    CursorMode mode_ = CursorMode::Auto;
};

}  // namespace engine
