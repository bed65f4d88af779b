#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Where a ray from `center` at `angle` (radians, counter-clockwise from +x) leaves the rect.
Vector2 RectEdgeAt(Rect rect, Vector2 center, float angle) {
    Vector2 dir(std::cos(angle), std::sin(angle));
    float reach = std::numeric_limits<float>::infinity();
    if (dir.x > 1e-6f) reach = std::min(reach, (rect.xMax() - center.x) / dir.x);
    if (dir.x < -1e-6f) reach = std::min(reach, (rect.xMin() - center.x) / dir.x);
    if (dir.y > 1e-6f) reach = std::min(reach, (rect.yMax() - center.y) / dir.y);
    if (dir.y < -1e-6f) reach = std::min(reach, (rect.yMin() - center.y) / dir.y);
    return center + dir * std::max(0.0f, reach);
}

Vector2 UvOf(Rect rect, Vector2 point) {
    return {rect.width != 0 ? (point.x - rect.xMin()) / rect.width : 0.0f,
            rect.height != 0 ? (point.y - rect.yMin()) / rect.height : 0.0f};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == overrideSprite_) return;
    overrideSprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(Type type) {
    if (type == type_) return;
    type_ = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    origin = std::clamp(origin, 0, 3);
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    if (clockwise == fillClockwise_) return;
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    float clamped = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    if (type_ == Type::Filled) SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    if (type_ != Type::Filled) {
        Graphic::OnPopulateMesh(mesh);
        return;
    }
    if (fillAmount_ <= 0.0f) return;
    Rect rect = meshRect();
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        AddLinearFill(mesh, rect);
    } else {
        AddRadialFill(mesh, rect);
    }
}

void Image::AddLinearFill(VertexHelper& mesh, Rect rect) const {
    float x0 = rect.xMin(), y0 = rect.yMin(), x1 = rect.xMax(), y1 = rect.yMax();
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool fromEnd = fillOrigin_ == 1;
    if (fillMethod_ == FillMethod::Horizontal) {
        float cut = rect.width * fillAmount_;
        if (fromEnd) x0 = x1 - cut, u0 = 1 - fillAmount_;
        else x1 = x0 + cut, u1 = fillAmount_;
    } else {
        float cut = rect.height * fillAmount_;
        if (fromEnd) y0 = y1 - cut, v0 = 1 - fillAmount_;
        else y1 = y0 + cut, v1 = fillAmount_;
    }
    Color32 tint = Color32::From(color());
    mesh.AddUIVertexQuad({UIVertex{{x0, y0, 0}, tint, {u0, v0}}, UIVertex{{x0, y1, 0}, tint, {u0, v1}},
                          UIVertex{{x1, y1, 0}, tint, {u1, v1}}, UIVertex{{x1, y0, 0}, tint, {u1, v0}}});
}

void Image::AddRadialFill(VertexHelper& mesh, Rect rect) const {
    constexpr float kPi = std::numbers::pi_v<float>;
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    Vector2 center = rect.center();
    float sweep = 2 * kPi;
    float start = -kPi / 2 + static_cast<float>(fillOrigin_) * kPi / 2;
    if (fillMethod_ == FillMethod::Radial180) {
        center = {rect.center().x, rect.yMin()};
        sweep = kPi;
        start = fillClockwise_ ? kPi : 0.0f;
    } else if (fillMethod_ == FillMethod::Radial90) {
        center = rect.min();
        sweep = kPi / 2;
        start = fillClockwise_ ? kPi / 2 : 0.0f;
    }
    const float filled = sweep * fillAmount_;

    // The fan's rim: its two ends and every rect corner between them, in sweep order.
    std::vector<float> along{0.0f, filled};
    for (Vector2 corner : {rect.min(), rect.max(), Vector2(rect.xMin(), rect.yMax()), Vector2(rect.xMax(), rect.yMin())}) {
        Vector2 offset = corner - center;
        if (offset.sqrMagnitude() < 1e-12f) continue;
        float turn = std::fmod((std::atan2(offset.y, offset.x) - start) * direction + 4 * kPi, 2 * kPi);
        if (turn > 0.0f && turn < filled) along.push_back(turn);
    }
    std::sort(along.begin(), along.end());

    Color32 tint = Color32::From(color());
    int hub = mesh.currentVertCount();
    mesh.AddVert({center.x, center.y, 0}, tint, UvOf(rect, center));
    for (float turn : along) {
        Vector2 point = RectEdgeAt(rect, center, start + direction * turn);
        mesh.AddVert({point.x, point.y, 0}, tint, UvOf(rect, point));
    }
    for (int i = 1; i < static_cast<int>(along.size()); ++i) mesh.AddTriangle(hub, hub + i, hub + i + 1);
}

// The sprite is a resource, set in code: sprites have no data-file form yet.
void Image::Reflect(Fields<Image>& fields) {
    fields.Base<Graphic>();
    fields.Property("type", &Image::type, &Image::SetType);
    fields.Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod);
    fields.Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin);
    fields.Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise);
    fields.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
}

}  // namespace engine
