/*
 * Clamps each side by itself, so 0x600 is stored as 1x600.
 */
#include "engine/rendering/Screen.h"

#include <algorithm>

namespace engine {

void Screen::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace engine
