#pragma once

#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

// Where a picture is drawn from: the camera's view and projection (to OpenGL's clip space), its position,
// and the viewport. An overlay view keeps the picture under it and clears depth only.
struct RenderView {
    Matrix4x4 view = Matrix4x4::identity();
    Matrix4x4 projection = Matrix4x4::identity();
    Vector3 position;
    // The viewport in pixels from the bottom-left corner.
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
    int cullingMask = LayerMask::Everything();
    Color background{0.11f, 0.12f, 0.16f, 1.0f};
    bool clearColor = true;

    Matrix4x4 viewProjection() const { return projection * view; }
    // The camera's right and up axes in world space, for quads that face it.
    Vector3 right() const { return {view(0, 0), view(0, 1), view(0, 2)}; }
    Vector3 up() const { return {view(1, 0), view(1, 1), view(1, 2)}; }

    // A perspective view from `eye` towards `target` in the engine's left-handed axes (Y up, Z forward);
    // `fieldOfView` is vertical, in degrees.
    // The camera's view over its pixel rectangle of the screen; an overlay camera keeps the picture under it.
    static RenderView FromCamera(const Camera& camera);
    static RenderView LookAt(Vector3 eye, Vector3 target, float fieldOfView, int width, int height,
                             float nearClip = 0.3f, float farClip = 1000.0f);
};

}  // namespace engine
