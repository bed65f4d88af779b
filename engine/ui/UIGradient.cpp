/*
 * Tints each vertex by where it lies in the graphic's rect. Only existing vertices are coloured,
 * so the blend between them is left to whatever draws the mesh.
 */
#include "engine/ui/UIGradient.h"

#include "engine/assets/Reflection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UIGradient::ModifyMesh(VertexHelper& mesh) {
    Graphic* target = graphic();
    RectTransform* rectTransform = target ? target->rectTransform() : nullptr;
    if (rectTransform == nullptr) return;
    // Vertex positions are measured against this rect: with a left edge of -50 and a width of 100,
    // x = 0 gives t = 0.5. A rect with no extent along the direction gives 0.
    Rect rect = rectTransform->rect();
    for (UIVertex& vertex : mesh.vertices()) {
        // t runs from colour 1's edge (0) to colour 2's (1).
        float t = direction == Direction::Horizontal
                      ? (rect.width != 0 ? (vertex.position.x - rect.xMin()) / rect.width : 0.0f)
                      : (rect.height != 0 ? (rect.yMax() - vertex.position.y) / rect.height : 0.0f);
        Color blend = Color::Lerp(color1, color2, t + offset);
        // Multiplying keeps the tint and alpha that the vertex already had.
        vertex.color = Color32::From(vertex.color.ToColor() * blend);
    }
}

void UIGradient::Reflect(Fields<UIGradient>& fields) {
    fields.Base<BaseMeshEffect>();
    fields.Field("direction", &UIGradient::direction);
    fields.Field("color1", &UIGradient::color1);
    fields.Field("color2", &UIGradient::color2);
    fields.Field("offset", &UIGradient::offset);
}

}  // namespace engine
