#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

template <class T>
class Fields;

// Beside a root canvas: sets its scale factor from the screen size. With ScaleWithScreenSize the canvas is
// laid out for `referenceResolution`, scaled by the screen's width (match 0), height (match 1) or a
// logarithmic blend between them.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight() const { return match_; }
    // Kept within [0, 1].
    void SetMatchWidthOrHeight(float match);

    float ComputeScaleFactor(Vector2 screenSize) const;

    static void Reflect(Fields<CanvasScaler>& fields);

private:
    float match_ = 0.0f;
};

inline EnumDescription<CanvasScaler::ScaleMode> ReflectEnum(CanvasScaler::ScaleMode) {
    return {"CanvasScaler.ScaleMode",
            {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
             {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}}};
}

}  // namespace engine
