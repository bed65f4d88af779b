/*
 * Finds the main camera and converts between world, viewport and screen points, with the matrices
 * for drawing. Cameras enter a shared list when constructed and leave it when destroyed; main()
 * searches that list. The conversions build on each other: rect_ and the screen size give
 * pixelRect, which gives the aspect unless one is set, and the aspect shapes both the half extents
 * and the projection. World points are projected through a CameraView, while the way back is
 * computed here. Only the two drawn... methods follow drawFrom.
 */
#include "engine/rendering/Camera.h"

#include <cmath>
#include <string_view>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/CameraView.h"
#include "engine/rendering/Screen.h"

namespace engine {

namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";

// Every camera alive: the main one is looked up several times a frame, and searching the few cameras is far
// cheaper than searching every object for the tag.
std::vector<Camera*>& LiveCameras() {
    // A function-local static is made on first use, so it exists before the first constructor adds
    // to it.
    static std::vector<Camera*> cameras;
    return cameras;
}

// What the search by tag would stop at: the first camera of an active tagged object in a loaded scene,
// enabled.
bool CouldBeMain(Camera& camera, const SceneManager& scenes) {
    const GameObject& object = camera.gameObject();
    if (!camera.isActiveAndEnabled() || object.tag != kMainCameraTag) return false;
    const Scene* scene = &object.scene();
    // Cameras in scenes other than the active and the kept one are passed over.
    if (scene != &scenes.GetActiveScene() && scene != &scenes.keptScene()) return false;
    // Only an object's first Camera counts, as in FirstTaggedMain; a second one on the same object
    // is never a candidate.
    return object.GetComponent<Camera>() == &camera;
}

// The first enabled camera by hierarchy order.
Camera* FirstTaggedMain() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag(kMainCameraTag)) {
        Camera* camera = object->GetComponent<Camera>();
        if (camera != nullptr && camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

}  // namespace

Camera::Camera() { LiveCameras().push_back(this); }

Camera::~Camera() { std::erase(LiveCameras(), this); }

Camera* Camera::main() {
    // One candidate is the answer; among several the hierarchy order decides.
    const SceneManager& scenes = Application::Current().sceneManager();
    Camera* candidate = nullptr;
    for (Camera* camera : LiveCameras()) {
        if (!CouldBeMain(*camera, scenes)) continue;
        // The list is in order of construction, which says nothing about hierarchy, so a second
        // candidate hands the choice to the tag search.
        if (candidate != nullptr) return FirstTaggedMain();
        candidate = camera;
    }
    return candidate;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    }
    return cameras;
}

void Camera::SetRect(Rect rect) {
    // The edges are clamped, not the size: x -0.25 with width 1 has edges -0.25 and 0.75, which
    // become x 0 and width 0.75. A rectangle wholly outside ends with no width or height.
    float x = Mathf::Clamp01(rect.xMin());
    float y = Mathf::Clamp01(rect.yMin());
    rect_ = Rect(x, y, Mathf::Clamp01(rect.xMax()) - x, Mathf::Clamp01(rect.yMax()) - y);
}

Rect Camera::pixelRect() const {
    auto width = static_cast<float>(Screen::width());
    auto height = static_cast<float>(Screen::height());
    return {rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height};
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    Rect pixels = pixelRect();
    // An empty rectangle gives 1, which keeps the division here and the one in projectionMatrix
    // finite.
    if (pixels.height <= 0.0f || pixels.width <= 0.0f) return 1.0f;
    return pixels.width / pixels.height;
}

// Zero means no override, so zero, negative, infinite and NaN values all return to the rectangle's
// own aspect.
void Camera::SetAspect(float aspect) { aspectOverride_ = std::isfinite(aspect) && aspect > 0.0f ? aspect : 0.0f; }

Vector2 Camera::HalfExtentsAtUnitDistance() const {
    // Half the vertical angle spans the half height: 60 degrees gives tan(30) = 0.577, and an
    // aspect of 2 makes the half width 1.155.
    float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The object looks along +Z but eye space looks down -Z, so a point 5 in front goes from z 5
    // to z -5. cameraToWorldMatrix has no such flip and is therefore not the exact inverse of this
    // matrix.
    Matrix4x4 flipZ = Matrix4x4::identity();
    flipZ(2, 2) = -1.0f;
    return flipZ * cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::drawnWorldToCameraMatrix() const {
    const Transform* from = drawFrom.Get();
    if (from == nullptr) return worldToCameraMatrix();
    Matrix4x4 flipZ = Matrix4x4::identity();
    flipZ(2, 2) = -1.0f;
    return flipZ * Matrix4x4::TRS(from->position(), from->rotation(), Vector3::one()).inverse();
}

Vector3 Camera::drawnPosition() const {
    const Transform* from = drawFrom.Get();
    return from != nullptr ? from->position() : transform().position();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Scale is held at one, so a scaled object or parent does not stretch the view.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::projectionMatrix() const {
    float focal = 1.0f / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float range = farClipPlane - nearClipPlane;
    Matrix4x4 m;
    m(0, 0) = focal / aspect();
    m(1, 1) = focal;
    // Depth is divided by w, which is -z here. With near 1 and far 3 these entries are -2 and -3:
    // z -1 gives -1 / 1 = -1, and z -3 gives 3 / 3 = 1. Equal planes would make range zero.
    m(2, 2) = -(farClipPlane + nearClipPlane) / range;
    m(2, 3) = -2.0f * farClipPlane * nearClipPlane / range;
    m(3, 2) = -1.0f;
    return m;
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    CameraView view(*this);
    return view.LocalToViewportPoint(view.ToLocal(position));
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const { return CameraView(*this).WorldToScreenPoint(position); }

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    Vector2 half = HalfExtentsAtUnitDistance();
    // Undoes the projection: 0..1 becomes -1..1, then grows with the half extents and the depth.
    // Viewport x 0.5 lies on the camera's axis. At depth 0 every point collapses onto the camera's
    // position.
    Vector3 local((position.x * 2.0f - 1.0f) * half.x * position.z, (position.y * 2.0f - 1.0f) * half.y * position.z,
                  position.z);
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    // z passes through as the depth, so a screen point with z 0 gives the camera's own position.
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    Rect pixels = pixelRect();
    // An empty rectangle divides by 1 instead of 0.
    float width = pixels.width > 0.0f ? pixels.width : 1.0f;
    float height = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(position.x - pixels.x) / width, (position.y - pixels.y) / height, position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    // The caller's z is ignored in favour of the near plane. The direction is the offset from the
    // camera to that point, so a near plane of 0 would leave it without length.
    Vector3 onNear = ViewportToWorldPoint(Vector3(position.x, position.y, nearClipPlane));
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

void Camera::Reflect(Fields<Camera>& fields) {
    fields.Base<Behaviour>();
    fields.Field("fieldOfView", &Camera::fieldOfView);
    fields.Field("nearClipPlane", &Camera::nearClipPlane);
    fields.Field("farClipPlane", &Camera::farClipPlane);
    fields.Field("cullingMask", &Camera::cullingMask);
    fields.Field("depth", &Camera::depth);
    fields.Field("renderType", &Camera::renderType);
    fields.Field("cameraStack", &Camera::cameraStack);
    fields.Field("renderShadows", &Camera::renderShadows);
    fields.Field("rendererIndex", &Camera::rendererIndex);
    fields.Field("drawFrom", &Camera::drawFrom);
}

}  // namespace engine
