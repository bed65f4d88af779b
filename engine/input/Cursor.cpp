/*
 * Replaces the cursor's texture, hotspot and mode together, after the hotspot check, so a rejected
 * call leaves the earlier cursor intact.
 */
#include "engine/input/Cursor.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void Cursor::SetCursor(std::shared_ptr<const Texture2D> texture, Vector2 hotspot, CursorMode mode) {
    if (!std::isfinite(hotspot.x) || !std::isfinite(hotspot.y)) {
        throw std::invalid_argument("A cursor hotspot must be finite");
    }
    texture_ = std::move(texture);
    hotspot_ = hotspot;
    mode_ = mode;
}

}  // namespace engine
