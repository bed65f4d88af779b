/*
 * Turns its object along the main camera's view direction every frame and can cancel its parent's
 * scale once at the start. The camera's transform is kept between frames and looked up again when
 * the reference is empty.
 */
#include "game/effects/Billboard.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"

namespace gloam {
namespace {

engine::Ref<engine::Transform> MainCameraTransform() {
    engine::Camera* camera = engine::Camera::main();
    return camera != nullptr ? engine::Ref<engine::Transform>(camera->transform()) : engine::Ref<engine::Transform>();
}

}  // namespace

void Billboard::Start() {
    camera_ = MainCameraTransform();
    engine::Transform* parent = transform().parent();
    if (!preserveScale || parent == nullptr) return;
    engine::Vector3 own = transform().localScale();
    engine::Vector3 parents = parent->localScale();
    // An own scale of 1 under a parent of 2 becomes 0.5; an axis where the parent has 0 keeps its
    // value.
    auto divided = [](float value, float by) { return by != 0.0f ? value / by : value; };
    transform().SetLocalScale({divided(own.x, parents.x), divided(own.y, parents.y), divided(own.z, parents.z)});
}

void Billboard::LateUpdate() {
    if (!camera_) camera_ = MainCameraTransform();
    engine::Transform* camera = camera_.Get();
    if (camera == nullptr) return;
    // Uses the camera's forward, not the direction towards it, so all billboards stay parallel to
    // the view.
    transform().SetRotation(engine::Quaternion::LookRotation(camera->forward(), engine::Vector3::up()));
}

void Billboard::Reflect(engine::Fields<Billboard>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("preserveScale", &Billboard::preserveScale);
}

}  // namespace gloam
