#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

template <class T>
class Fields;
class RectTransform;

// The root of a UI tree drawn over the screen. A root canvas covers the whole screen: its rect is the screen
// size divided by `scaleFactor`, so its children lay out in canvas units. Canvases with a higher
// `sortingOrder` are in front; a canvas nested in another belongs to that one's tree and order.
class Canvas final : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // Canvas units to screen pixels; the canvas scaler sets it.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    RectTransform& rectTransform();

    // Screen pixels to the root canvas's units and back.
    Vector2 ScreenToCanvas(Vector2 screenPoint) const { return screenPoint / scaleFactor_; }
    Vector2 CanvasToScreen(Vector2 canvasPoint) const { return canvasPoint * scaleFactor_; }
    // Sizes a root canvas's rect to the screen; called whenever the screen or the scale may have changed.
    void FitToScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Fields<Canvas>& fields);

private:
    float scaleFactor_ = 1.0f;
};

inline EnumDescription<Canvas::RenderMode> ReflectEnum(Canvas::RenderMode) {
    return {"Canvas.RenderMode", {{"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay}}};
}

}  // namespace engine
