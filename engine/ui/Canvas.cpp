#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"

namespace engine {

void Canvas::SetScaleFactor(float factor) {
    scaleFactor_ = (std::isfinite(factor) && factor > 0.0f) ? factor : 1.0f;
    FitToScreen();
}

bool Canvas::isRootCanvas() const {
    Transform* parent = transform().parent();
    return parent == nullptr || parent->gameObject().GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* at = transform().parent(); at != nullptr; at = at->parent()) {
        if (auto* canvas = at->gameObject().GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

RectTransform& Canvas::rectTransform() {
    if (auto* rect = GetComponent<RectTransform>()) return *rect;
    return gameObject().AddComponent<RectTransform>();
}

void Canvas::FitToScreen() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform& rect = rectTransform();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2::zero();
    rect.anchoredPosition = Vector2::zero();
    rect.sizeDelta = ScreenToCanvas({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

bool Canvas::IsSortingCanvas(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas->overrideSorting && canvas->isActiveAndEnabled();
}

void Canvas::PlaceInWorld(const Camera* camera) {
    Vector3 local = camera ? Quaternion::Inverse(camera->transform().rotation()) *
                                 (transform().position() - camera->transform().position())
                           : Vector3::zero();
    onScreen_ = camera != nullptr && local.z > camera->nearClipPlane;
    if (!onScreen_) return;
    Vector3 screen = camera->WorldToScreenPoint(transform().position());
    screenOrigin_ = {screen.x, screen.y};
    float halfHeight = std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    scaleFactor_ = camera->pixelHeight() / (2.0f * local.z * halfHeight);
}

void Canvas::Awake() { FitToScreen(); }

// A canvas brings the event system along, so its graphics take pointer events.
void Canvas::OnEnable() {
    Application& app = Application::Current();
    app.GetService<EventSystem>();
    app.GetService<CanvasRegistry>().Add(*this);
}

void Canvas::OnDisable() {
    if (auto* registry = Application::Current().FindService<CanvasRegistry>()) registry->Remove(*this);
}

void Canvas::Reflect(Fields<Canvas>& fields) {
    fields.Base<Behaviour>();
    fields.Field("renderMode", &Canvas::renderMode);
    fields.Field("sortingOrder", &Canvas::sortingOrder);
    fields.Field("overrideSorting", &Canvas::overrideSorting);
}

}  // namespace engine
