/*
 * Finds the graphics under a screen point, front to back. Both entry points share VisitHits and
 * differ only in what their callback returns: RaycastAll continues through every hit, while
 * RaycastFirst stops at the front one.
 */
#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Visits hits front to back until `visit` returns false.
template <class F>
void VisitHits(const CanvasRegistry& canvases, Vector2 screenPoint, F&& visit) {
    // Counts across all canvases and grows only on a hit, so 0 is the front hit and the numbers
    // have no gaps.
    int depth = 0;
    for (Canvas* canvas : canvases.LayersFrontToBack()) {
        // A world canvas out of the camera's view keeps the screen place it last had.
        if (!canvas->rootCanvas().isOnScreen()) continue;
        // Drawn last is in front.
        const std::vector<Ref<Graphic>>& drawn = canvas->contents().Drawn(*canvas);
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
            Graphic* graphic = it->Get();
            // The list holds references that may have gone empty, so null is checked before the
            // graphic is asked anything.
            if (graphic == nullptr || !graphic->raycastTarget || !graphic->Raycast(screenPoint)) continue;
            RaycastResult hit;
            hit.gameObject = Ref<GameObject>(graphic->gameObject());
            hit.graphic = Ref<Graphic>(graphic);
            hit.sortingOrder = canvas->sortingOrder;
            hit.depth = depth++;
            hit.screenPosition = screenPoint;
            // Leaves both loops, so canvases further back are not tested.
            if (!visit(hit)) return;
        }
    }
}

}  // namespace

std::vector<RaycastResult> UIRaycaster::RaycastAll(const CanvasRegistry& canvases, Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    VisitHits(canvases, screenPoint, [&hits](const RaycastResult& hit) {
        hits.push_back(hit);
        return true;
    });
    return hits;
}

RaycastResult UIRaycaster::RaycastFirst(const CanvasRegistry& canvases, Vector2 screenPoint) {
    // Stays a default result when nothing is hit.
    RaycastResult first;
    VisitHits(canvases, screenPoint, [&first](const RaycastResult& hit) {
        first = hit;
        return false;
    });
    return first;
}

}  // namespace engine
