#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The radius scales with the largest axis of the transform's scale.
class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    WorldShape worldShape() const override;

    static void Reflect(Fields<SphereCollider>& fields);

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
