/*
 * Copies a camera's pose, pixel rectangle and half extents, then projects points from those
 * copies, so a view must be taken again after the camera or screen changes.
 */
#include "engine/rendering/CameraView.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"

namespace engine {
namespace {

constexpr float kMinDepth = 1e-6f;

// Keeps a division by a point's depth finite for points in the camera's plane.
float SafeDepth(float z) {
    if (std::fabs(z) >= kMinDepth) return z;
    // The sign is kept, so a point just behind stays behind.
    return z < 0.0f ? -kMinDepth : kMinDepth;
}

}  // namespace

CameraView::CameraView(const Camera& camera)
    : position_(camera.transform().position()),
      inverseRotation_(Quaternion::Inverse(camera.transform().rotation())),
      pixels_(camera.pixelRect()),
      halfExtents_(camera.HalfExtentsAtUnitDistance()),
      nearClipPlane_(camera.nearClipPlane) {}

Vector3 CameraView::LocalToViewportPoint(Vector3 local) const {
    float z = SafeDepth(local.z);
    // With half width 1, local x 1 at depth 2 gives (0.5 + 1) * 0.5 = 0.75. The unclamped z is
    // returned, so callers can still tell front from behind.
    return {(local.x / (z * halfExtents_.x) + 1.0f) * 0.5f, (local.y / (z * halfExtents_.y) + 1.0f) * 0.5f, local.z};
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 position) const {
    return {pixels_.x + position.x * pixels_.width, pixels_.y + position.y * pixels_.height, position.z};
}

}  // namespace engine
