/*
 * Computes UI rectangles and carries points between element, parent, canvas and screen space.
 * Rects are worked out on demand from the anchors down the chain of parent elements, so changed
 * fields take effect at the next call. Only the parent and canvas lookups are cached, by
 * FindAbove. LocalToCanvas climbs to the root element, while FromCanvas recurses to the root first
 * and converts on the way back down.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObjects.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// An element's rect and pivot depend only on its own fields and its parent's rect.
Rect OwnRect(const RectTransform& element, Rect parent) {
    // Equal anchors give a size of just sizeDelta. Anchors 0 to 1 in an 800 by 600 parent with a
    // sizeDelta of (-20, -20) give 780 by 580, and a centred pivot then puts the lower-left corner
    // at (-390, -290).
    Vector2 size = Vector2::Scale(parent.size(), element.anchorMax - element.anchorMin) + element.sizeDelta;
    return {-element.pivot.x * size.x, -element.pivot.y * size.y, size.x, size.y};
}

Vector2 PivotWithin(const RectTransform& element, Rect parent) {
    // With stretched anchors, the reference point sits between them where the pivot sits in the element.
    Vector2 reference = element.anchorMin + Vector2::Scale(element.anchorMax - element.anchorMin, element.pivot);
    // The parent's position is its lower-left corner seen from its own pivot, so the result is in
    // the parent's own space. For the rect {-400, -300, 800, 600}, a reference of (0.5, 0.5) lands
    // on (0, 0).
    Vector2 anchorPoint = parent.position() + Vector2::Scale(parent.size(), reference);
    return anchorPoint + element.anchoredPosition;
}

// One step from an element's own space into its parent's: scale and turn about the pivot, then place the pivot.
Vector2 ToParent(const RectTransform& element, Vector2 point) {
    Vector3 scale = element.transform().localScale();
    Vector3 turned = element.transform().localRotation() * Vector3(point.x * scale.x, point.y * scale.y, 0.0f);
    return element.PivotInParent() + Vector2(turned.x, turned.y);
}

std::optional<Vector2> FromParent(const RectTransform& element, Rect parent, Vector2 point) {
    Vector3 scale = element.transform().localScale();
    // Zero scale flattens an axis, so no single source point exists and the division below would
    // fail.
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    // Undoes ToParent in reverse order: the pivot's place, then the rotation, then the scale.
    Vector2 offset = point - PivotWithin(element, parent);
    Vector3 unturned = Quaternion::Inverse(element.transform().localRotation()) * Vector3(offset.x, offset.y, 0.0f);
    return Vector2(unturned.x / scale.x, unturned.y / scale.y);
}

// A canvas point in the element's own space, and the element's rect: down the chain of elements from the
// top, each rect found once from its parent's.
struct LocalPoint {
    std::optional<Vector2> point;
    Rect rect;
};

LocalPoint FromCanvas(const RectTransform& element, Vector2 canvasPoint) {
    const RectTransform* parent = element.parentElement();
    // The root's own space is canvas space, so the point passes unchanged, and the root's size is
    // its sizeDelta alone.
    if (parent == nullptr) return {canvasPoint, OwnRect(element, Rect())};
    LocalPoint above = FromCanvas(*parent, canvasPoint);
    std::optional<Vector2> point;
    // Once an ancestor yields no point, the elements below it have none either, though their rects
    // are still computed.
    if (above.point) point = FromParent(element, above.rect, *above.point);
    return {point, OwnRect(element, above.rect)};
}

}  // namespace

RectTransform* RectTransform::parentElement() const {
    FindAbove();
    return parentElement_.Get();
}

void RectTransform::FindAbove() const {
    // One version covers all scene objects, so any change to it renews the lookup. A missing
    // parent or canvas is remembered too.
    if (aboveVersion_ == SceneObjects::version()) return;
    // Starting from the parent's object leaves this element out of its own search.
    Transform* parent = transform().parent();
    parentElement_ = parent != nullptr ? parent->gameObject().GetComponentInParent<RectTransform>(true) : nullptr;
    auto* nearest = GetComponentInParent<Canvas>(true);
    canvas_ = nearest != nullptr ? &nearest->rootCanvas() : nullptr;
    aboveVersion_ = SceneObjects::version();
}

Rect RectTransform::parentRect() const {
    RectTransform* parent = parentElement();
    return parent ? parent->rect() : Rect();
}

Rect RectTransform::rect() const { return RectWithin(parentRect()); }

Rect RectTransform::RectWithin(Rect parent) const { return OwnRect(*this, parent); }

void RectTransform::SetOffsetMin(Vector2 value) {
    // With pivot 0.5, size 100 and position 0, the offsets are -50 and 50. Setting the minimum to
    // -70 gives a shift of -20, size 120 and position -10, so the maximum stays at 50.
    Vector2 shift = value - offsetMin();
    sizeDelta -= shift;
    anchoredPosition += Vector2::Scale(shift, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 shift = value - offsetMax();
    sizeDelta += shift;
    // Growth pushes the lower corner back by shift times pivot, and this move cancels it.
    anchoredPosition += Vector2::Scale(shift, pivot);
}

Vector2 RectTransform::PivotInParent() const { return PivotWithin(*this, parentRect()); }

// Only moves the rect to the pivot's place. Local scale and rotation are left out, unlike in
// CanvasRect.
Rect RectTransform::RectInParent() const {
    Rect own = rect();
    return {PivotInParent() + own.position(), own.size()};
}

Vector2 RectTransform::LocalToCanvas(Vector2 localPoint) const {
    Vector2 point = localPoint;
    // Stops before the root, whose own position, scale and rotation are not applied. FromCanvas
    // keeps the same rule, so the two are inverses.
    for (const RectTransform* at = this; at->parentElement() != nullptr; at = at->parentElement()) {
        point = ToParent(*at, point);
    }
    return point;
}

std::optional<Vector2> RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
    return FromCanvas(*this, canvasPoint).point;
}

Canvas* RectTransform::canvas() const {
    FindAbove();
    return canvas_.Get();
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint) const {
    Vector2 point = LocalToCanvas(localPoint);
    Canvas* root = canvas();
    return root ? root->CanvasToScreen(point) : point;
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    Canvas* root = canvas();
    return CanvasToLocal(root ? root->ScreenToCanvas(screenPoint) : screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Canvas* root = canvas();
    // The test is made in the element's own space, where a rotated element is still an upright
    // rect. One walk yields both the point and the rect.
    LocalPoint local = FromCanvas(*this, root ? root->ScreenToCanvas(screenPoint) : screenPoint);
    return local.point && local.rect.Contains(*local.point);
}

std::array<Vector2, 4> RectTransform::CanvasCorners() const {
    Rect own = rect();
    return {LocalToCanvas({own.xMin(), own.yMin()}), LocalToCanvas({own.xMin(), own.yMax()}),
            LocalToCanvas({own.xMax(), own.yMax()}), LocalToCanvas({own.xMax(), own.yMin()})};
}

Rect RectTransform::CanvasRect() const {
    std::array<Vector2, 4> corners = CanvasCorners();
    // Starts from a real corner, since starting from zero would stretch the bounds to the origin.
    // A 100 by 100 square turned by 45 degrees gives about 141 by 141.
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (Vector2 corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    return {low, high - low};
}

void RectTransform::Reflect(Fields<RectTransform>& fields) {
    fields.Field("anchorMin", &RectTransform::anchorMin);
    fields.Field("anchorMax", &RectTransform::anchorMax);
    fields.Field("pivot", &RectTransform::pivot);
    fields.Field("anchoredPosition", &RectTransform::anchoredPosition);
    fields.Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace engine
