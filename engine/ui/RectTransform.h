#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

template <class T>
class Fields;
class Canvas;

// The layout rectangle of a UI element, relative to the rectangle of its nearest parent element. Anchors and
// pivot are fractions of the parent's and of its own size; the scale and rotation stay on the Transform.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    // The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition;
    // The size beyond the anchors' span of the parent.
    Vector2 sizeDelta{100.0f, 100.0f};

    // The lower-left and upper-right corners' offsets from their anchors. Setting one moves that corner only.
    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // In the element's own space, with the pivot at the origin.
    Rect rect() const;
    // The same, given the rect of its parent element (the empty one at the root), for walks from the top.
    Rect RectWithin(Rect parent) const;
    // The rectangle of the nearest parent element, or an empty one at the root.
    Rect parentRect() const;
    // The element's rectangle in its parent's space.
    Rect RectInParent() const;
    // Where the pivot sits in the parent's space.
    Vector2 PivotInParent() const;
    // The nearest parent element, or none at the root.
    RectTransform* parentElement() const;

    // Canvas space is the root element's own space; screen space is pixels from the lower-left corner.
    // The Transform's local scale and rotation apply about each element's pivot.
    Vector2 LocalToCanvas(Vector2 localPoint) const;
    // None when an element on the way is scaled to zero.
    std::optional<Vector2> CanvasToLocal(Vector2 canvasPoint) const;
    // The root canvas above the element, or none.
    Canvas* canvas() const;
    // Without a canvas, screen and canvas space are the same.
    Vector2 LocalToScreen(Vector2 localPoint) const;
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The rect's corners in canvas space: lower left, upper left, upper right, lower right.
    std::array<Vector2, 4> CanvasCorners() const;
    // The bounding rect of those corners.
    Rect CanvasRect() const;

    static void Reflect(Fields<RectTransform>& fields);

private:
    // The nearest parent element and the canvas above, found again only when the hierarchy has changed
    // anywhere: every rect asks for its parent's.
    void FindAbove() const;

    mutable std::uint64_t aboveVersion_ = 0;
    mutable Ref<RectTransform> parentElement_;
    mutable Ref<Canvas> canvas_;
};

}  // namespace engine
