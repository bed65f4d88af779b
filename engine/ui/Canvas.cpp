#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/rendering/CameraView.h"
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

void Canvas::PlaceInWorld(const CameraView* view) {
    Vector3 position = transform().position();
    Vector3 local = view ? view->ToLocal(position) : Vector3::zero();
    onScreen_ = view != nullptr && local.z > view->nearClipPlane();
    if (!onScreen_) return;
    Vector3 screen = view->ViewportToScreenPoint(view->LocalToViewportPoint(local));
    screenOrigin_ = {screen.x, screen.y};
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
    if (auto* registry = Application::Current().FindService<CanvasRegistry>()) registry->Remove(*this);
}

void Canvas::Reflect(Fields<Canvas>& fields) {
    fields.Base<Behaviour>();
    fields.Field("renderMode", &Canvas::renderMode);
    fields.Field("sortingOrder", &Canvas::sortingOrder);
    fields.Field("overrideSorting", &Canvas::overrideSorting);
}

}  // namespace engine
