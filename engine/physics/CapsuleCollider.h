#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis (`direction` 0 = X, 1 = Y, 2 = Z). `height` is the total length, caps
// included; below twice the radius it is a sphere. The radius scales with the larger of the two other axes.
class CapsuleCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int direction);

    WorldShape worldShape() const override;

    static void Reflect(Fields<CapsuleCollider>& fields);

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
