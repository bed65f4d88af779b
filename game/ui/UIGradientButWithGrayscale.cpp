/*
 * The setters store a value and mark the vertices dirty; ModifyMesh then recolours the mesh. It
 * takes a reference rectangle for the gradient style, places each vertex in it from 0 to 1, turns
 * that position by the angle and mixes the colours there. The result is multiplied into the
 * vertex's existing colour, so the graphic's own tint is kept.
 */
#include "game/ui/UIGradientButWithGrayscale.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace gloam {
namespace {

engine::Color Grey(engine::Color color) {
    float g = color.grayscale();
    // Alpha is 1 whatever the input, so blending also moves alpha: a colour with alpha 0.5 has
    // 0.75 at a grayscale of 0.5.
    return {g, g, g, 1.0f};
}

}  // namespace

void UIGradientButWithGrayscale::SetDirection(Direction value) {
    if (value == m_Direction) return;
    m_Direction = value;
    SetVerticesDirty();
}

// Colours change on exact difference, not the colours' approximate equality.
void UIGradientButWithGrayscale::SetColor(engine::Color& field, engine::Color value) {
    if (field.r == value.r && field.g == value.g && field.b == value.b && field.a == value.a) return;
    field = value;
    SetVerticesDirty();
}

void UIGradientButWithGrayscale::SetColor1(engine::Color value) { SetColor(m_Color1, value); }
void UIGradientButWithGrayscale::SetColor2(engine::Color value) { SetColor(m_Color2, value); }
void UIGradientButWithGrayscale::SetColor3(engine::Color value) { SetColor(m_Color3, value); }
void UIGradientButWithGrayscale::SetColor4(engine::Color value) { SetColor(m_Color4, value); }

float UIGradientButWithGrayscale::rotation() const {
    if (m_Direction == Direction::Horizontal) return -90.0f;
    if (m_Direction == Direction::Vertical) return 0.0f;
    return m_Rotation;
}

void UIGradientButWithGrayscale::SetRotation(float value) {
    if (engine::Mathf::Approximately(m_Rotation, value)) return;
    m_Rotation = value;
    SetVerticesDirty();
}

void UIGradientButWithGrayscale::SetOffset(float value) {
    if (engine::Mathf::Approximately(m_Offset1, value)) return;
    m_Offset1 = value;
    SetVerticesDirty();
}

void UIGradientButWithGrayscale::SetOffset2(engine::Vector2 value) {
    // Both parts must be nearly unchanged to skip the rebuild; otherwise both are stored.
    if (engine::Mathf::Approximately(m_Offset2, value.x) && engine::Mathf::Approximately(m_Offset1, value.y)) return;
    m_Offset2 = value.x;
    m_Offset1 = value.y;
    SetVerticesDirty();
}

void UIGradientButWithGrayscale::SetGradientStyle(GradientStyle value) {
    if (value == m_GradientStyle) return;
    m_GradientStyle = value;
    SetVerticesDirty();
}

// Only Gamma and Linear convert the colours in ModifyMesh; other values, such as Uninitialized,
// leave them as mixed.
void UIGradientButWithGrayscale::SetColorSpace(int value) {
    if (value == m_ColorSpace) return;
    m_ColorSpace = value;
    SetVerticesDirty();
}

void UIGradientButWithGrayscale::SetIgnoreAspectRatio(bool value) {
    if (value == m_IgnoreAspectRatio) return;
    m_IgnoreAspectRatio = value;
    SetVerticesDirty();
}

// Split works in the unit square because its positions come from the corner table. Fit takes the
// bounds of the mesh: vertices from (10, 0) to (50, 20) give a rectangle at (10, 0) of size (40,
// 20). Rect uses the graphic's own rectangle, or an empty one if there is none.
engine::Rect UIGradientButWithGrayscale::ReferenceRect(const engine::VertexHelper& mesh) const {
    if (m_GradientStyle == GradientStyle::Split) return {0, 0, 1, 1};
    if (m_GradientStyle == GradientStyle::Fit) {
        if (mesh.vertices().empty()) return {};
        engine::Vector2 low(mesh.vertices()[0].position.x, mesh.vertices()[0].position.y);
        engine::Vector2 high = low;
        for (const engine::UIVertex& vertex : mesh.vertices()) {
            engine::Vector2 point(vertex.position.x, vertex.position.y);
            low = engine::Vector2::Min(low, point);
            high = engine::Vector2::Max(high, point);
        }
        return {low, high - low};
    }
    engine::Graphic* target = graphic();
    engine::RectTransform* rect = target ? target->rectTransform() : nullptr;
    return rect ? rect->rect() : engine::Rect();
}

void UIGradientButWithGrayscale::ModifyMesh(engine::VertexHelper& mesh) {
    if (!isActiveAndEnabled()) return;
    engine::Rect rect = ReferenceRect(mesh);
    // In radians, matching the degrees that rotation() reports. Horizontal puts color1 at the left
    // and color2 at the right; Vertical puts color1 at the top and color2 at the bottom.
    float angle = m_Direction == Direction::Horizontal ? -1.5707964f
                  : m_Direction == Direction::Vertical ? 0.0f
                                                       : m_Rotation * 0.017453292f;
    engine::Vector2 cs(std::cos(angle), std::sin(angle));
    bool angled = m_Direction == Direction::Angle || m_Direction == Direction::Diagonal;
    if (!m_IgnoreAspectRatio && angled && rect.width != 0.0f) {
        // Keeps the angle true on screen when the rectangle is not square. At 45 degrees in a 200
        // by 100 rectangle, (0.707, 0.707) becomes (0.354, 0.707), then (0.447, 0.894) once
        // normalized.
        cs.x *= rect.height / rect.width;
        cs = cs.normalized();
    }

    // Clamped here because `grayscale` is a public field that can hold any value.
    float t = std::clamp(grayscale, 0.0f, 1.0f);
    auto blend = [t](engine::Color c) { return engine::Color::Lerp(c, Grey(c), t); };
    engine::Color c1 = blend(m_Color1), c2 = blend(m_Color2), c3 = blend(m_Color3), c4 = blend(m_Color4);

    std::vector<engine::UIVertex>& vertices = mesh.vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        engine::UIVertex& vertex = vertices[i];
        // Split counts vertices in groups of four, so each quad shows the whole gradient.
        engine::Vector2 p = m_GradientStyle == GradientStyle::Split ? s_SplitedCharacterPosition[i % 4]
                                                                    : engine::Vector2(vertex.position.x, vertex.position.y);
        // Measured from the centre, -0.5 to 0.5, so the turn below pivots there. A side of zero
        // length gives -0.5 instead of dividing by zero.
        float nx = rect.width != 0.0f ? (p.x - rect.xMin()) / rect.width - 0.5f : -0.5f;
        float ny = rect.height != 0.0f ? (p.y - rect.yMin()) / rect.height - 0.5f : -0.5f;
        float u = cs.x * nx - cs.y * ny + 0.5f;
        float v = cs.y * nx + cs.x * ny + 0.5f;
        float ty = v + m_Offset1;
        engine::Color color;
        if (m_Direction == Direction::Diagonal) {
            float tx = u + m_Offset2;
            // With no rotation or offsets, color1 is at the bottom left, color2 bottom right,
            // color3 top left and color4 top right.
            color = engine::Color::LerpUnclamped(engine::Color::LerpUnclamped(c1, c2, tx),
                                                 engine::Color::LerpUnclamped(c3, c4, tx), ty);
        } else {
            // Unclamped, so an offset extends the gradient past its end colours: with an offset of
            // 0.25 the edge at v = 1 uses 1.25.
            color = engine::Color::LerpUnclamped(c2, c1, ty);
        }
        if (m_ColorSpace == Gamma) color = color.gamma();
        if (m_ColorSpace == Linear) color = color.linear();
        vertex.color = engine::Color32::From(vertex.color.ToColor() * color);
    }
}

void UIGradientButWithGrayscale::Reflect(engine::Fields<UIGradientButWithGrayscale>& fields) {
    fields.Base<engine::BaseMeshEffect>();
    fields.Field("grayscale", &UIGradientButWithGrayscale::grayscale);
    fields.Field("m_Direction", &UIGradientButWithGrayscale::m_Direction);
    fields.Field("m_Color1", &UIGradientButWithGrayscale::m_Color1);
    fields.Field("m_Color2", &UIGradientButWithGrayscale::m_Color2);
    fields.Field("m_Color3", &UIGradientButWithGrayscale::m_Color3);
    fields.Field("m_Color4", &UIGradientButWithGrayscale::m_Color4);
    fields.Field("m_Rotation", &UIGradientButWithGrayscale::m_Rotation);
    fields.Field("m_Offset1", &UIGradientButWithGrayscale::m_Offset1);
    fields.Field("m_Offset2", &UIGradientButWithGrayscale::m_Offset2);
    fields.Field("m_GradientStyle", &UIGradientButWithGrayscale::m_GradientStyle);
    fields.Field("m_ColorSpace", &UIGradientButWithGrayscale::m_ColorSpace);
    fields.Field("m_IgnoreAspectRatio", &UIGradientButWithGrayscale::m_IgnoreAspectRatio);
}

}  // namespace gloam
