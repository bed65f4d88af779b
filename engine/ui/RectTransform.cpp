#include "engine/ui/RectTransform.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Rect RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    if (parent == nullptr) return {};
    auto* parentElement = parent->gameObject().GetComponentInParent<RectTransform>(true);
    return parentElement ? parentElement->rect() : Rect();
}

Rect RectTransform::rect() const {
    Vector2 parentSize = parentRect().size();
    Vector2 size = Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::RectInParent() const {
    Rect parent = parentRect();
    Rect own = rect();
    // With stretched anchors, the reference point sits between them where the pivot sits in the element.
    Vector2 reference = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    Vector2 anchorPoint = parent.position() + Vector2::Scale(parent.size(), reference);
    Vector2 pivotPoint = anchorPoint + anchoredPosition;
    return {pivotPoint + own.position(), own.size()};
}

void RectTransform::Reflect(Fields<RectTransform>& fields) {
    fields.Field("anchorMin", &RectTransform::anchorMin);
    fields.Field("anchorMax", &RectTransform::anchorMax);
    fields.Field("pivot", &RectTransform::pivot);
    fields.Field("anchoredPosition", &RectTransform::anchoredPosition);
    fields.Field("sizeDelta", &RectTransform::sizeDelta);
}

GLOAM_REGISTER_COMPONENT(RectTransform);

}  // namespace engine
