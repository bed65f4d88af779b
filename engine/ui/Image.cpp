/*
 * Builds an image's mesh as a plain quad, as nine slices of a bordered sprite, or as a partial
 * fill along an axis or around a centre. Setters ignore a value that changes nothing and otherwise
 * mark the vertices dirty where a new mesh is needed; OnPopulateMesh later picks the builder from
 * the type and the fill method. The builders append to the given mesh, with UVs as fractions of
 * the sprite's own rect.
 */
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
    // The nearest side that the ray heads for wins. From the middle of a 4 by 2 rect at 45
    // degrees, the x side is 2.83 away and the y side 1.41, so the ray leaves at (1, 1) from the
    // centre. The 1e-6 margin matters when the centre lies on an edge: the sine of a float pi is
    // slightly negative, and without the margin the yMin side would cut the reach to 0.
    float reach = std::numeric_limits<float>::infinity();
    if (dir.x > 1e-6f) reach = std::min(reach, (rect.xMax() - center.x) / dir.x);
    if (dir.x < -1e-6f) reach = std::min(reach, (rect.xMin() - center.x) / dir.x);
    if (dir.y > 1e-6f) reach = std::min(reach, (rect.yMax() - center.y) / dir.y);
    if (dir.y < -1e-6f) reach = std::min(reach, (rect.yMin() - center.y) / dir.y);
    return center + dir * std::max(0.0f, reach);
}

// Tiles of a sliced or tiled image beyond this are made larger, so a tiny sprite cannot flood the mesh.
constexpr float kMaxTiles = 4096.0f;

// One axis of a nine-slice: the four edges in rect units and in UV.
struct SliceAxis {
    float at[4];
    float uv[4];
};

// `low` and `high` are the border's two sides on this axis, in rect units; they shrink together to fit `length`.
// The UVs keep the whole border: a shrunk border shows all of its picture, squeezed.
SliceAxis Slice(float start, float length, float low, float high, float size) {
    SliceAxis axis{{}, {0.0f, size > 0 ? low / size : 0.0f, size > 0 ? 1.0f - high / size : 1.0f, 1.0f}};
    if (low + high > length && low + high > 0.0f) {
        // Borders of 20 and 40 on a length of 30 get a fit of 0.5 and become 10 and 20, which
        // leaves an empty middle that AddTiles skips.
        float fit = length / (low + high);
        low *= fit;
        high *= fit;
    }
    axis.at[0] = start;
    axis.at[1] = start + low;
    axis.at[2] = start + length - high;
    axis.at[3] = start + length;
    return axis;
}

// Quads over [x0, x1] x [y0, y1] mapping [u0, u1] x [v0, v1], repeated every `tileX` by `tileY` (0 for one
// stretched span); the last tile of a row or column is cut, and so is its UV.
void AddTiles(VertexHelper& mesh, Color32 tint, float x0, float x1, float y0, float y1, const float* u, const float* v,
              float tileX, float tileY) {
    if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f) return;
    float stepX = tileX > 0.0f ? tileX : x1 - x0;
    float stepY = tileY > 0.0f ? tileY : y1 - y0;
    for (float y = y0; y < y1; y += stepY) {
        float yEnd = std::min(y + stepY, y1);
        // A span of 25 with a step of 10 gives tiles of 10, 10 and 5; with UVs from 0.25 to 0.75
        // the last one ends at 0.5, so its picture is cut and not squeezed.
        float vEnd = v[0] + (v[1] - v[0]) * (yEnd - y) / stepY;
        for (float x = x0; x < x1; x += stepX) {
            float xEnd = std::min(x + stepX, x1);
            float uEnd = u[0] + (u[1] - u[0]) * (xEnd - x) / stepX;
            mesh.AddUIVertexQuad({UIVertex{{x, y, 0}, tint, {u[0], v[0]}}, UIVertex{{x, yEnd, 0}, tint, {u[0], vEnd}},
                                  UIVertex{{xEnd, yEnd, 0}, tint, {uEnd, vEnd}},
                                  UIVertex{{xEnd, y, 0}, tint, {uEnd, v[0]}}});
        }
    }
}

// A tile no smaller than what fits `length` into `most` tiles.
float TileSize(float tile, float length, float most) {
    // Zero makes AddTiles stretch a single span, as for a sprite whose borders leave no middle to
    // repeat.
    if (tile <= 0.0f || length <= 0.0f) return 0.0f;
    return std::max(tile, length / most);
}

Vector2 UvOf(Rect rect, Vector2 point) {
    return {rect.width != 0 ? (point.x - rect.xMin()) / rect.width : 0.0f,
            rect.height != 0 ? (point.y - rect.yMin()) / rect.height : 0.0f};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // Compares pointers, so changing the contents of the same sprite does not ask for a new mesh.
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
    // Linear fills only tell 1 from the rest, and the 180 and 90 degree fills do not read the
    // origin.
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
    // NaN becomes 0, because it never equals the stored value and would ask for a new mesh on
    // every call.
    float clamped = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    // Other types do not read the amount; a later switch to Filled marks the mesh dirty itself.
    if (type_ == Type::Filled) SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    if (fill == fillCenter_) return;
    fillCenter_ = fill;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Zero, negative, NaN and infinite multipliers all become 0.01, which keeps the slice sizes
    // finite and above zero.
    multiplier = std::isfinite(multiplier) && multiplier > 0.01f ? multiplier : 0.01f;
    if (multiplier == pixelsPerUnitMultiplier_) return;
    pixelsPerUnitMultiplier_ = multiplier;
    SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    const Sprite* sprite = activeSprite();
    if ((type_ == Type::Sliced || type_ == Type::Tiled) && sprite != nullptr) {
        AddSlices(mesh, *sprite, type_ == Type::Tiled);
        return;
    }
    // Also takes sliced and tiled images without a sprite, which have no border to cut along.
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
        // Position and UV are cut together, so the picture is uncovered in place. At width 200,
        // amount 0.25 and origin 1, the quad covers the last 50 units and u from 0.75 to 1.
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
    // Origins 0 to 3 start toward yMin, xMax, yMax and xMin; the two narrower fans below replace
    // this start.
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
    // Straight edges join the rim points, so a corner left out would be sliced off the fill.
    for (Vector2 corner : {rect.min(), rect.max(), Vector2(rect.xMin(), rect.yMax()), Vector2(rect.xMax(), rect.yMin())}) {
        Vector2 offset = corner - center;
        // The hub of the 90 degree fan is itself a corner, with no direction to measure.
        if (offset.sqrMagnitude() < 1e-12f) continue;
        // fmod keeps the sign of its first argument, so 4 pi is added to make it positive.
        // Clockwise from origin 2 the start is 90 degrees, and a corner at 45 degrees gets a turn
        // of 45; at amount 0.25 the fan spans 90, so that corner joins the rim.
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
    // Rim point k is vertex hub + 1 + k, so n points make n - 1 triangles around the hub.
    for (int i = 1; i < static_cast<int>(along.size()); ++i) mesh.AddTriangle(hub, hub + i, hub + i + 1);
}

// Nine slices of the sprite's border; a tiled image repeats its middle (and its edges along their length).
void Image::AddSlices(VertexHelper& mesh, const Sprite& sprite, bool tiled) const {
    Rect rect = meshRect();
    const float scale = pixelsPerUnitMultiplier_;
    const RectOffset& border = sprite.border;
    // Border and sprite size scale together, so the multiplier changes the border's size on screen
    // but not its UVs: 10 of 40 at 2 is 20 of 80, still 0.25.
    SliceAxis x = Slice(rect.xMin(), rect.width, border.left * scale, border.right * scale, sprite.rect.width * scale);
    SliceAxis y = Slice(rect.yMin(), rect.height, border.bottom * scale, border.top * scale, sprite.rect.height * scale);
    float tileX = 0.0f, tileY = 0.0f;
    if (tiled) {
        float middleX = x.at[2] - x.at[1], middleY = y.at[2] - y.at[1];
        tileX = TileSize((sprite.rect.width - border.horizontal()) * scale, middleX, kMaxTiles);
        // The columns used up limit the rows, so the middle as a whole stays within kMaxTiles. A
        // 1000 by 1000 middle with tiles of 10 has 100 columns, which leaves 40 rows, so the tile
        // height grows to 25.
        float columns = tileX > 0.0f ? std::ceil(middleX / tileX) : 1.0f;
        tileY = TileSize((sprite.rect.height - border.vertical()) * scale, middleY,
                         std::max(1.0f, std::floor(kMaxTiles / columns)));
    }
    Color32 tint = Color32::From(color());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter_) continue;
            // Each UV pointer gives AddTiles two neighbouring entries, the start and end of this
            // slice. Corners get a tile size of 0 on both axes and so stay single quads.
            AddTiles(mesh, tint, x.at[column], x.at[column + 1], y.at[row], y.at[row + 1], &x.uv[column],
                     &y.uv[row], column == 1 ? tileX : 0.0f, row == 1 ? tileY : 0.0f);
        }
    }
}

void Image::Reflect(Fields<Image>& fields) {
    fields.Base<Graphic>();
    // These are registered with their setters, which hold the clamping and the dirty marks.
    fields.Property("sprite", &Image::sprite, &Image::SetSprite);
    fields.Property("type", &Image::type, &Image::SetType);
    fields.Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod);
    fields.Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin);
    fields.Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise);
    fields.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
    fields.Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter);
    fields.Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier);
}

}  // namespace engine
