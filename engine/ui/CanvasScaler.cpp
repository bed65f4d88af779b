/*
 * Turns the screen size into a scale factor, either the fixed one or a blend of the width and
 * height ratios to the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = std::isnan(match) ? 0.0f : Mathf::Clamp01(match); }

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // The ratios below divide by these sizes, so a size of zero or less gives 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    float widthLog = std::log2(screenSize.x / referenceResolution.x);
    float heightLog = std::log2(screenSize.y / referenceResolution.y);
    // Match 0.5 gives the geometric mean: 1600x600 against 800x600 has logs 1 and 0, so the factor
    // is 2^0.5, about 1.41.
    return std::exp2(widthLog + (heightLog - widthLog) * match_);
}

void CanvasScaler::Reflect(Fields<CanvasScaler>& fields) {
    fields.Base<Behaviour>();
    fields.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    fields.Field("scaleFactor", &CanvasScaler::scaleFactor);
    fields.Field("referenceResolution", &CanvasScaler::referenceResolution);
    fields.Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight);
}

}  // namespace engine
