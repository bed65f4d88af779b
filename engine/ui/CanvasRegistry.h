#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasContents.h"

namespace engine {

class CameraView;
class Canvas;

// The enabled canvases. Once a frame, after the end-of-frame routines, it brings every canvas up to date for
// drawing: each root canvas takes its scaler's factor and the screen's size (a world canvas its place in the
// main camera's view), layout groups place their children, and graphics whose look or size changed rebuild
// their meshes. A world canvas the camera does not see waits with its layout and meshes until it does; one
// with nothing shown in it (bars hidden until a hit) is not even placed until something shows.
class CanvasRegistry : public FrameSystem {
public:
    explicit CanvasRegistry(Application& app);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // Enabled root canvases, the front-most first: higher sorting order in front, and among equal orders the
    // one enabled later.
    std::vector<Canvas*> RootsFrontToBack() const;
    // The same, back to front.
    std::vector<Canvas*> RootsBackToFront() const;
    // Every enabled canvas that sorts itself (roots and nested canvases overriding their sorting), back to
    // front: the order they are drawn in, each drawing what Canvas::VisitDrawnObjects visits.
    std::vector<Canvas*> LayersBackToFront() const;
    std::vector<Canvas*> LayersFrontToBack() const;

    // The frame's update, also callable at any time (before a dump or a draw).
    void UpdateCanvases();
    // Mesh rebuilds since the start, for measuring.
    std::uint64_t meshRebuilds() const { return meshRebuilds_; }

private:
    void OnFrame() override { UpdateCanvases(); }
    template <class P>
    std::vector<Canvas*> SortedBackToFront(P&& pick) const;
    void UpdateCanvas(Canvas& canvas, const CameraView* view, Vector2 screen);
    void FindRects(const CanvasContents::Parts& parts);

    Application& app_;
    std::vector<Ref<Canvas>> canvases_;
    std::uint64_t meshRebuilds_ = 0;
    // The rects of the canvas being updated, by its elements.
    std::vector<Rect> rects_;
};

}  // namespace engine
