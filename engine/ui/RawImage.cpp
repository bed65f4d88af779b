/*
 * Draws one tinted quad over the graphic's mesh rect, mapping uvRect_ onto it, and marks the
 * vertices dirty when that rect really changes.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/Reflection.h"

namespace engine {

void RawImage::SetUVRect(Rect uvRect) {
    if (uvRect == uvRect_) return;
    uvRect_ = uvRect;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
    Rect rect = meshRect();
    Color32 tint = Color32::From(color());
    const Rect& uv = uvRect_;
    // Both lists of corners run in the same order. A uvRect of {0.5, 0, 0.5, 1} spans u from 0.5
    // to 1, the right half.
    mesh.AddUIVertexQuad({UIVertex{{rect.xMin(), rect.yMin(), 0}, tint, {uv.x, uv.y}},
                          UIVertex{{rect.xMin(), rect.yMax(), 0}, tint, {uv.x, uv.y + uv.height}},
                          UIVertex{{rect.xMax(), rect.yMax(), 0}, tint, {uv.x + uv.width, uv.y + uv.height}},
                          UIVertex{{rect.xMax(), rect.yMin(), 0}, tint, {uv.x + uv.width, uv.y}}});
}

void RawImage::Reflect(Fields<RawImage>& fields) {
    fields.Base<Graphic>();
    fields.Field("texture", &RawImage::texture);
    fields.Property("uvRect", &RawImage::uvRect, &RawImage::SetUVRect);
}

}  // namespace engine
