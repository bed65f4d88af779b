#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

// What a camera sees, taken once: projecting many points (every world canvas of a frame) then walks neither
// the camera's transform nor the screen again. Its answers are the camera's own, bit for bit.
class CameraView {
public:
    explicit CameraView(const Camera& camera);

    float nearClipPlane() const { return nearClipPlane_; }
    float pixelHeight() const { return pixels_.height; }
    // Half the view's height at one unit in front of the camera.
    float halfHeightAtUnitDistance() const { return halfExtents_.y; }

    // A world point in the camera's frame: x right, y up, z the distance in front.
    Vector3 ToLocal(Vector3 position) const { return inverseRotation_ * (position - position_); }
    Vector3 LocalToViewportPoint(Vector3 local) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const {
        return ViewportToScreenPoint(LocalToViewportPoint(ToLocal(position)));
    }

private:
    Vector3 position_;
    Quaternion inverseRotation_;
    Rect pixels_;
    Vector2 halfExtents_;
    float nearClipPlane_;
};

}  // namespace engine
