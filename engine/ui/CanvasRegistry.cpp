/*
 * Holds the enabled canvases in the order they were added and brings them up to date once a frame.
 * UpdateCanvases takes the roots, builds one camera view for the world canvases among them and
 * hands each root to UpdateCanvas. There the order matters: scale and place the canvas, run its
 * layout groups, compute the rects from the top down, then let the graphics rebuild their meshes
 * from those rects. The sorted lists are made anew at each call and hold plain pointers.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CameraView.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CanvasRegistry::CanvasRegistry(Application& app) : FrameSystem(app, ScheduledSlot("CanvasRegistry")), app_(app) {}

void CanvasRegistry::Add(Canvas& canvas) {
    // Removing first keeps one entry per canvas and moves a canvas added again to the end, in
    // front of others with the same order.
    Remove(canvas);
    canvases_.emplace_back(canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    std::erase_if(canvases_, [&canvas](const Ref<Canvas>& entry) {
        Canvas* live = entry.Get();
        // Entries whose canvas is gone are dropped in the same pass.
        return live == nullptr || live == &canvas;
    });
}

template <class P>
std::vector<Canvas*> CanvasRegistry::SortedBackToFront(P&& pick) const {
    std::vector<Canvas*> sorted;
    for (const Ref<Canvas>& entry : canvases_) {
        Canvas* canvas = entry.Get();
        if (canvas != nullptr && canvas->isActiveAndEnabled() && pick(*canvas)) sorted.push_back(canvas);
    }
    // The sort must be stable so that equal orders keep the order of adding: A, B and C with
    // orders 1, 0 and 1 come out as B, A, C.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

std::vector<Canvas*> CanvasRegistry::RootsBackToFront() const {
    return SortedBackToFront([](const Canvas& canvas) { return canvas.isRootCanvas(); });
}

std::vector<Canvas*> CanvasRegistry::RootsFrontToBack() const {
    std::vector<Canvas*> roots = RootsBackToFront();
    // Reversing turns ties around as well, so B, A, C becomes C, A, B and the canvas added later
    // comes first.
    std::reverse(roots.begin(), roots.end());
    return roots;
}

std::vector<Canvas*> CanvasRegistry::LayersBackToFront() const {
    return SortedBackToFront([](const Canvas& canvas) { return canvas.sortsItself(); });
}

std::vector<Canvas*> CanvasRegistry::LayersFrontToBack() const {
    std::vector<Canvas*> layers = LayersBackToFront();
    std::reverse(layers.begin(), layers.end());
    return layers;
}

void CanvasRegistry::UpdateCanvases() {
    // Roots are enough here: the walk behind Updated passes through nested canvases, so their
    // layouts and graphics are handled with the root's.
    std::vector<Canvas*> roots = RootsBackToFront();
    // Looked up once: finding the main camera searches the scene, and every world canvas needs it.
    bool anyInWorld = std::any_of(roots.begin(), roots.end(), [](const Canvas* canvas) {
        return canvas->renderMode == Canvas::RenderMode::WorldSpace;
    });
    const Camera* camera = anyInWorld ? Camera::main() : nullptr;
    std::optional<CameraView> view;
    // Without a main camera the view stays empty, and PlaceInWorld takes the null pointer to mean
    // off screen.
    if (camera != nullptr) view.emplace(*camera);
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    for (Canvas* canvas : roots) UpdateCanvas(*canvas, view ? &*view : nullptr, screen);
}

void CanvasRegistry::UpdateCanvas(Canvas& canvas, const CameraView* view, Vector2 screen) {
    if (canvas.renderMode == Canvas::RenderMode::WorldSpace) {
        // Hidden bars wait where they were: they are placed again on the frame they show.
        if (canvas.showsNothing()) return;
        canvas.PlaceInWorld(view);
        if (!canvas.isOnScreen()) return;
    } else if (auto* scaler = canvas.GetComponent<CanvasScaler>(); scaler != nullptr && scaler->isActiveAndEnabled()) {
        // SetScaleFactor also fits the rect to the screen, so this branch needs no FitToScreen of
        // its own.
        canvas.SetScaleFactor(scaler->ComputeScaleFactor(screen));
    } else {
        canvas.FitToScreen();
    }
    // Parents place their children before the children place theirs.
    const CanvasContents::Parts& parts = canvas.contents().Updated(canvas);
    for (const Ref<LayoutGroup>& entry : parts.layouts) {
        // The cached lists include disabled components, so the state is asked here on every frame.
        if (LayoutGroup* layout = entry.Get(); layout != nullptr && layout->isActiveAndEnabled()) layout->SetLayout();
    }
    FindRects(parts);
    for (std::size_t i = 0; i < parts.graphics.size(); ++i) {
        Graphic* graphic = parts.graphics[i].Get();
        if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
        const int element = parts.graphicElements[i];
        // A graphic without a rect of its own is given a default one. Only calls that return true
        // are counted as rebuilds.
        if (graphic->UpdateMesh(element >= 0 ? rects_[static_cast<std::size_t>(element)] : Rect())) ++meshRebuilds_;
    }
}

// After the layouts: each rect from its parent's, found just before.
void CanvasRegistry::FindRects(const CanvasContents::Parts& parts) {
    rects_.resize(parts.elements.size());
    for (std::size_t i = 0; i < parts.elements.size(); ++i) {
        const CanvasContents::Element& element = parts.elements[i];
        const RectTransform* rect = element.rect.Get();
        // A rect destroyed since the walk still fills its slot, so the indices of the others hold
        // and its children have a parent rect to read.
        if (rect == nullptr) {
            rects_[i] = Rect();
        } else if (element.parent < 0) {
            rects_[i] = rect->rect();
        } else {
            // A parent's index is below its child's, so its slot was written earlier in this loop:
            // with parents -1, 0 and 1, the third element reads slot 1.
            rects_[i] = rect->RectWithin(rects_[static_cast<std::size_t>(element.parent)]);
        }
    }
}

}  // namespace engine
