#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

void CanvasRegistry::Add(Canvas& canvas) {
    Remove(canvas);
    canvases_.emplace_back(canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    std::erase_if(canvases_, [&canvas](const Ref<Canvas>& entry) {
        Canvas* live = entry.Get();
        return live == nullptr || live == &canvas;
    });
}

std::vector<Canvas*> CanvasRegistry::RootsBackToFront() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& entry : canvases_) {
        Canvas* canvas = entry.Get();
        if (canvas != nullptr && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<Canvas*> CanvasRegistry::RootsFrontToBack() const {
    std::vector<Canvas*> roots = RootsBackToFront();
    std::reverse(roots.begin(), roots.end());
    return roots;
}

}  // namespace engine
