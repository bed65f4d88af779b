#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The capsule of a walking character. It stays upright in world space whatever the transform's rotation,
// and counts as a moving body for trigger messages, like a Rigidbody. Movement is not part of it yet.
class CharacterController final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    WorldShape worldShape() const override;

    static void Reflect(Fields<CharacterController>& fields);

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
