/*
 * Replaces the image's usual mesh with one quad whose four corners are shifted by the cotangent of
 * each side's angle. Shared angles are first copied into the per-side options, and only the
 * per-side values shape the quad.
 */
#include "game/ui/SkewedImage.h"

#include <cmath>

#include "engine/assets/Reflection.h"

namespace gloam {

void SkewedImage::Options::Reflect(engine::Fields<Options>& fields) {
    fields.Field("sharedAngle", &Options::sharedAngle);
    fields.Field("inverted", &Options::inverted);
    fields.Field("angle", &Options::angle);
    fields.Field("leftInverted", &Options::leftInverted);
    fields.Field("leftAngle", &Options::leftAngle);
    fields.Field("rightInverted", &Options::rightInverted);
    fields.Field("rightAngle", &Options::rightAngle);
    fields.Field("topBotShared", &Options::topBotShared);
    fields.Field("topBotAngle", &Options::topBotAngle);
    fields.Field("topBotInverted", &Options::topBotInverted);
    fields.Field("topInverted", &Options::topInverted);
    fields.Field("topAngle", &Options::topAngle);
    fields.Field("bottomInverted", &Options::bottomInverted);
    fields.Field("bottomAngle", &Options::bottomAngle);
}

void SkewedImage::OnPopulateMesh(engine::VertexHelper& mesh) {
    engine::Image::OnPopulateMesh(mesh);
    engine::Rect rect = meshRect();
    const float xMin = rect.xMin(), yMin = rect.yMin(), xMax = rect.xMax(), yMax = rect.yMax();
    const float w = rect.width, h = rect.height;
    engine::Rect uv = activeSprite() ? engine::Rect(0, 0, 1, 1) : engine::Rect();
    // The base class has already filled the mesh. Clearing it makes the four corners below
    // vertices 0 to 3, which the two triangles rely on.
    mesh.Clear();
    engine::Color32 tint = engine::Color32::From(color());

    Options& o = options;
    // The shared values are written into the stored options themselves, so they overwrite the
    // per-side ones for good, even if sharing is switched off later.
    if (o.sharedAngle) {
        o.leftAngle = o.rightAngle = o.angle;
        o.leftInverted = o.rightInverted = o.inverted;
    }
    if (o.topBotShared) {
        o.topAngle = o.bottomAngle = o.topBotAngle;
        o.topInverted = o.bottomInverted = o.topBotInverted;
    }
    constexpr float kDegToRad = 0.017453292f;
    // Example: a height of 100 at 45 degrees shifts a corner by 100 and at 90 degrees by
    // practically nothing. Left and right shifts come from the height, top and bottom shifts from
    // the width.
    const float l = h / std::tan(o.leftAngle * kDegToRad);
    const float r = h / std::tan(o.rightAngle * kDegToRad);
    const float t = w / std::tan(o.topAngle * kDegToRad);
    const float b = w / std::tan(o.bottomAngle * kDegToRad);

    float u0 = uv.xMin(), v0 = uv.yMin(), u1 = uv.xMax(), v1 = uv.yMax();
    // Each side moves just one of its two ends: the left side shifts its top corner inwards, or
    // its bottom corner when inverted.
    mesh.AddVert({xMin + (o.leftInverted ? l : 0), yMin - (o.bottomInverted ? b : 0), 0}, tint, {u0, v0});
    mesh.AddVert({xMin + (o.leftInverted ? 0 : l), yMax + (o.topInverted ? t : 0), 0}, tint, {u0, v1});
    mesh.AddVert({xMax - (o.rightInverted ? 0 : r), yMax - (o.topInverted ? 0 : t), 0}, tint, {u1, v1});
    mesh.AddVert({xMax - (o.rightInverted ? r : 0), yMin + (o.bottomInverted ? 0 : b), 0}, tint, {u1, v0});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

void SkewedImage::Reflect(engine::Fields<SkewedImage>& fields) {
    fields.Base<engine::Image>();
    fields.Field("options", &SkewedImage::options);
}

}  // namespace gloam
