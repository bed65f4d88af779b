#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// What the capsule collider and the character controller share: a centre, a radius and a total height
// (caps included).
class CapsuleShape : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    static void Reflect(Fields<CapsuleShape>& fields);

protected:
    CapsuleShape() = default;

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
