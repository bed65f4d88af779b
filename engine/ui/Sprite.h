#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/RectOffset.h"

namespace engine {

// A picture for UI images: headless, only its name and size. Data files name it by its content path
// ("resources/ui/panel" for resources/ui/panel.png); a "panel.sprite" file beside the picture may give its
// nine-slice border, {"border": [left, bottom, right, top]} in pixels.
struct Sprite {
    std::string name;
    Rect rect;
    // The picture file it was read from, for drawing; empty for sprites made in code.
    std::string file{};
    // Its content path; empty for sprites made in code (they have no data-file form).
    std::string path{};
    // The edges that sliced and tiled images keep unstretched, in pixels.
    RectOffset border{};

    bool hasBorder() const { return border.horizontal() > 0.0f || border.vertical() > 0.0f; }
};

}  // namespace engine
