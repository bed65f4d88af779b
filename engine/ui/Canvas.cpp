/*
 * Keeps the mapping between canvas units and screen pixels, an origin plus a scale factor, and
 * finds the canvases above this one. Root screen canvases are sized by FitToScreen, while world
 * canvases get their origin and factor from the camera's view in PlaceInWorld. Questions about the
 * root go through FindCanvasesAbove, which caches its answers against the scene objects' version.
 * Enabling enters the canvas in the registry, and disabling takes it out.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObjects.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/rendering/CameraView.h"
#include "engine/rendering/Screen.h"

namespace engine {

void Canvas::SetScaleFactor(float factor) {
    // ScreenToCanvas divides by the factor, so zero, negative, infinite and NaN values become 1.
    scaleFactor_ = (std::isfinite(factor) && factor > 0.0f) ? factor : 1.0f;
    FitToScreen();
}

bool Canvas::isRootCanvas() const {
    FindCanvasesAbove();
    return !canvasAbove_;
}

Canvas& Canvas::rootCanvas() const {
    FindCanvasesAbove();
    Canvas* root = root_.Get();
    // An empty reference makes the canvas stand in as its own root.
    return root != nullptr ? *root : const_cast<Canvas&>(*this);
}

void Canvas::FindCanvasesAbove() const {
    if (aboveVersion_ == SceneObjects::version()) return;
    Transform* parent = transform().parent();
    canvasAbove_ = parent != nullptr && parent->gameObject().GetComponentInParent<Canvas>(true) != nullptr;
    const Canvas* root = this;
    // Climbs to the top instead of stopping at the first canvas, so the outermost wins: with C
    // inside B inside A, C gets A.
    for (Transform* at = parent; at != nullptr; at = at->parent()) {
        if (auto* canvas = at->gameObject().GetComponent<Canvas>()) root = canvas;
    }
    root_ = const_cast<Canvas*>(root);
    aboveVersion_ = SceneObjects::version();
}

RectTransform& Canvas::rectTransform() {
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    return gameObject().AddComponent<RectTransform>();
}

void Canvas::FitToScreen() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform& rect = rectTransform();
    // With anchors and pivot all at zero, sizeDelta is the full size: a 1920x1080 screen at factor
    // 2 gives 960x540 units.
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2::zero();
    rect.anchoredPosition = Vector2::zero();
    rect.sizeDelta = ScreenToCanvas({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void Canvas::PlaceInWorld(const CameraView* view) {
    Vector3 position = transform().position();
    Vector3 local = view ? view->ToLocal(position) : Vector3::zero();
    // An origin on or before the near plane counts as unseen, and the last origin and factor are
    // kept.
    onScreen_ = view != nullptr && local.z > view->nearClipPlane();
    if (!onScreen_) return;
    Vector3 screen = view->ViewportToScreenPoint(view->LocalToViewportPoint(local));
    screenOrigin_ = {screen.x, screen.y};
    // At this depth the view is 2 * z * half height units tall, so this is pixels per unit: 1080
    // pixels, z 10 and half height 0.5 give 108.
    scaleFactor_ = view->pixelHeight() / (2.0f * local.z * view->halfHeightAtUnitDistance());
}

bool Canvas::showsNothing() const {
    if (GetComponent<Graphic>() != nullptr) return false;
    const Transform& at = transform();
    for (int i = 0; i < at.childCount(); ++i) {
        if (at.GetChild(i).gameObject().activeSelf()) return false;
    }
    return true;
}

void Canvas::Awake() { FitToScreen(); }

// A canvas brings the event system along, so its graphics take pointer events.
void Canvas::OnEnable() {
    Application& app = Application::Current();
    app.GetService<EventSystem>();
    app.GetService<CanvasRegistry>().Add(*this);
}

void Canvas::OnDisable() {
    // Unlike enabling, this only looks for a registry and does nothing if there is none.
    if (auto* registry = Application::Current().FindService<CanvasRegistry>()) registry->Remove(*this);
}

void Canvas::Reflect(Fields<Canvas>& fields) {
    fields.Base<Behaviour>();
    fields.Field("renderMode", &Canvas::renderMode);
    fields.Field("sortingOrder", &Canvas::sortingOrder);
    fields.Field("overrideSorting", &Canvas::overrideSorting);
}

}  // namespace engine
