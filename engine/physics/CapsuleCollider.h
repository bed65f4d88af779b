#pragma once

#include "engine/physics/CapsuleShape.h"

namespace engine {

// A capsule along a local axis (`direction` 0 = X, 1 = Y, 2 = Z). `height` is the total length, caps
// included; below twice the radius it is a sphere. The radius scales with the larger of the two other axes.
class CapsuleCollider final : public CapsuleShape {
public:
    int direction() const { return direction_; }
    void SetDirection(int direction);

    WorldShape worldShape() const override;

    static void Reflect(Fields<CapsuleCollider>& fields);

private:
    int direction_ = 1;
};

}  // namespace engine
