/*
 * Builds the view, projection and pixel rectangle that a picture is drawn with, either from a
 * camera or from an eye point and a target. FromCamera copies what the camera has already worked
 * out, while LookAt computes both matrices with glm and converts them. Both keep width and height
 * at 1 or more.
 */
#include "engine/rendering/RenderView.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/math/GlmConversions.h"
#include "engine/rendering/Camera.h"

namespace engine {
namespace {

Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 result;
    // A straight copy works because both sides store columns first: the renderer uploads these
    // values untransposed.
    std::memcpy(result.values.data(), glm::value_ptr(m), sizeof(float) * 16);
    return result;
}

}  // namespace

RenderView RenderView::FromCamera(const Camera& camera) {
    RenderView result;
    result.view = camera.drawnWorldToCameraMatrix();
    result.projection = camera.projectionMatrix();
    result.position = camera.drawnPosition();
    Rect pixels = camera.pixelRect();
    result.x = static_cast<int>(std::lround(pixels.x));
    result.y = static_cast<int>(std::lround(pixels.y));
    // A sliver 0.4 pixels wide would round to 0, so it becomes 1.
    result.width = std::max(static_cast<int>(std::lround(pixels.width)), 1);
    result.height = std::max(static_cast<int>(std::lround(pixels.height)), 1);
    result.cullingMask = camera.cullingMask;
    result.clearColor = camera.renderType == CameraRenderType::Base;
    return result;
}

RenderView RenderView::LookAt(Vector3 eye, Vector3 target, float fieldOfView, int width, int height, float nearClip,
                              float farClip) {
    RenderView result;
    result.width = std::max(width, 1);
    result.height = std::max(height, 1);
    result.position = eye;
    Vector3 forward = (target - eye).normalized();
    // Within about 2.6 degrees of vertical, world up is nearly parallel to the view direction and
    // their cross product degenerates, so Z serves as up instead.
    Vector3 up = std::abs(forward.y) > 0.999f ? Vector3::forward() : Vector3::up();
    result.view = FromGlm(glm::lookAtLH(detail::ToGlm(eye), detail::ToGlm(target), detail::ToGlm(up)));
    float aspect = static_cast<float>(result.width) / static_cast<float>(result.height);
    result.projection = FromGlm(glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip));
    return result;
}

}  // namespace engine
