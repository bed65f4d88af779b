#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class CanvasRegistry;

// Finds the graphics under a screen point across every enabled canvas layer (root canvases and nested ones that
// override their sorting), the front-most first: layers by their sorting order, and inside a layer the graphic
// drawn last (later in the hierarchy) in front.
class UIRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(const CanvasRegistry& canvases, Vector2 screenPoint);
    // Only the front-most hit; an invalid result when nothing is hit.
    static RaycastResult RaycastFirst(const CanvasRegistry& canvases, Vector2 screenPoint);
};

}  // namespace engine
