#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;

// What a canvas's subtree holds, found by one walk and kept until the subtree changes shape (its object's
// hierarchy version): the layout groups and graphics of its active subtree in pre-order, for the canvases'
// update, and the graphics it draws as a layer, in draw order, for pointer hits. Whether each one is enabled
// or a raycast target is asked where it is used, so switching those needs no new walk.
// The update also keeps the subtree's elements with their parent elements, so the rects of a frame are found
// top-down, each once, instead of up the parent chain for every graphic.
class CanvasContents {
public:
    struct Element {
        Ref<RectTransform> rect;
        // The index of its parent element in `elements`; none for the canvas's own.
        int parent = -1;
    };
    struct Parts {
        std::vector<Ref<LayoutGroup>> layouts;
        std::vector<Ref<Graphic>> graphics;
        // Parents before their children.
        std::vector<Element> elements;
        // The index in `elements` of each graphic's own rect, -1 for a graphic without one.
        std::vector<int> graphicElements;
    };

    const Parts& Updated(const Canvas& canvas);
    const std::vector<Ref<Graphic>>& Drawn(const Canvas& canvas);

private:
    void CollectUpdated(const GameObject& object, int parentElement);
    bool DrawnStillHolds(const Canvas& canvas) const;

    Parts updated_;
    std::optional<std::uint64_t> updatedVersion_;
    std::vector<Ref<Graphic>> drawn_;
    std::optional<std::uint64_t> drawnVersion_;
    // The nested canvases the drawn walk met, and whether each then drew itself as a layer of its own.
    std::vector<std::pair<Ref<Canvas>, bool>> nested_;
};

}  // namespace engine
