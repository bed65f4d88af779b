#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

template <class T>
class Fields;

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

    // In the element's own space, with the pivot at the origin.
    Rect rect() const;
    // The rectangle of the nearest parent element, or an empty one at the root.
    Rect parentRect() const;
    // The element's rectangle in its parent's space.
    Rect RectInParent() const;

    static void Reflect(Fields<RectTransform>& fields);
};

}  // namespace engine
