/*
 * Blends each vertex colour toward its own grey whenever the mesh is modified, and asks for a new
 * mesh when the factor changes.
 */
#include "engine/ui/UIColorEffect.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {

void UIColorEffect::SetEffectFactor(float factor) {
    // NaN is replaced first, as it would fail the equality check on every call.
    factor = std::isnan(factor) ? 0.0f : Mathf::Clamp01(factor);
    if (factor == effectFactor_) return;
    effectFactor_ = factor;
    SetVerticesDirty();
}

void UIColorEffect::ModifyMesh(VertexHelper& mesh) {
    for (UIVertex& vertex : mesh.vertices()) {
        Color color = vertex.color.ToColor();
        float grey = color.grayscale();
        // The grey carries the vertex's own alpha, so the blend leaves alpha alone.
        Color toned = Color::Lerp(color, Color(grey, grey, grey, color.a), effectFactor_);
        vertex.color = Color32::From(toned);
    }
}

void UIColorEffect::Reflect(Fields<UIColorEffect>& fields) {
    fields.Base<BaseMeshEffect>();
    fields.Property("effectFactor", &UIColorEffect::effectFactor, &UIColorEffect::SetEffectFactor);
}

}  // namespace engine
