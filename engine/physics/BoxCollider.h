#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An oriented box: centre and size in the transform's local space.
class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    WorldShape worldShape() const override;

    static void Reflect(Fields<BoxCollider>& fields);

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
