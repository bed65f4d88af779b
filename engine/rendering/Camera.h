#pragma once

#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class T>
class Fields;

// A base camera draws the scene; overlay cameras are drawn on top of it, in the order of its stack.
enum class CameraRenderType { Base, Overlay };

inline EnumDescription<CameraRenderType> ReflectEnum(CameraRenderType) {
    return {"CameraRenderType", {{"Base", CameraRenderType::Base}, {"Overlay", CameraRenderType::Overlay}}};
}

// A perspective camera on its object's transform, looking down the object's forward (+Z).
//
// Points: "screen" is in pixels of the screen service with (0, 0) at the bottom left; "viewport" is the
// camera's own rectangle as 0..1; the z of both is the distance in front of the camera along its forward.
// Matrices follow OpenGL: the view matrix maps the world to a right-handed eye space that looks down -Z, and
// the projection maps that to clip space with depth -1 (near) to 1 (far).
class Camera : public Behaviour {
public:
    static constexpr float kDefaultFieldOfView = 60.0f;

    Camera();
    ~Camera() override;

    float fieldOfView = kDefaultFieldOfView;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Layers this camera draws.
    int cullingMask = LayerMask::Everything();
    // Base cameras draw in rising depth.
    float depth = 0.0f;
    CameraRenderType renderType = CameraRenderType::Base;
    // Overlays drawn over this base camera, first to last.
    std::vector<Ref<Camera>> cameraStack;
    bool renderShadows = true;
    // Which of the pipeline's renderers draws for this camera.
    int rendererIndex = 0;
    // The pose the picture is drawn from, when set (a camera shake moves it); the camera's own otherwise. Only
    // the drawing reads it: the screen mapping, rays and matrices below stay on the camera's own transform, so
    // a shake never reaches aiming or the controls.
    Ref<Transform> drawFrom;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera on an active object, in hierarchy order.
    static std::vector<Camera*> allCameras();

    // The part of the screen this camera draws into, as fractions of the screen (clamped to 0..1).
    Rect rect() const { return rect_; }
    void SetRect(Rect rect);
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }

    // Width over height of the pixel rectangle, unless an aspect was set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectOverride_ = 0.0f; }

    bool DrawsLayer(int layer) const { return LayerMask::Contains(cullingMask, layer); }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // The view matrix and position of the drawn picture, from `drawFrom` when set.
    Matrix4x4 drawnWorldToCameraMatrix() const;
    Vector3 drawnPosition() const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the point on the near plane, away from the camera.
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector2 position) const { return ScreenPointToRay(Vector3(position.x, position.y, 0.0f)); }

    // Half extents of the view at one unit in front of the camera.
    Vector2 HalfExtentsAtUnitDistance() const;

    static void Reflect(Fields<Camera>& fields);

private:

    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    float aspectOverride_ = 0.0f;
};

}  // namespace engine
