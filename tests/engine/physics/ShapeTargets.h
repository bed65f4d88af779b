#pragma once

#include <cmath>
#include <stdexcept>

#include "tests/engine/physics/PhysicsFixture.h"

namespace gloam::testing {

inline const float kRoot2 = std::sqrt(2.0f);

// The colliders that the query tables run against, each at the origin.
enum class Target {
    UnitSphere,      // radius 1
    Box246,          // axis-aligned, size (2, 4, 6)
    BoxYawed45,      // size 2, turned 45 degrees about Y: edges at x = +-sqrt 2
    BoxRolled45,     // size 2, turned 45 degrees about Z: a diamond in the XY plane
    CapsuleX,        // radius 0.5, height 3 along each axis: caps centred at +-1
    CapsuleY,
    CapsuleZ,
    TippedController // radius 0.5, height 2, on a transform turned 90 degrees about X: still upright
};

class TargetFixture : public PhysicsFixture {
protected:
    engine::GameObject& Make(Target target) {
        using engine::Quaternion;
        using engine::Vector3;
        switch (target) {
            case Target::UnitSphere:
                return Holder(AddSphere(Place("UnitSphere", Vector3::zero()), 1.0f));
            case Target::Box246:
                return Holder(AddBox(Place("Box246", Vector3::zero()), {2, 4, 6}));
            case Target::BoxYawed45:
                return Holder(AddBox(Place("BoxYawed45", Vector3::zero(), Quaternion::Euler(0, 45, 0)), {2, 2, 2}));
            case Target::BoxRolled45:
                return Holder(AddBox(Place("BoxRolled45", Vector3::zero(), Quaternion::Euler(0, 0, 45)), {2, 2, 2}));
            case Target::CapsuleX:
                return Holder(AddCapsule(Place("CapsuleX", Vector3::zero()), 0.5f, 3.0f, 0));
            case Target::CapsuleY:
                return Holder(AddCapsule(Place("CapsuleY", Vector3::zero()), 0.5f, 3.0f, 1));
            case Target::CapsuleZ:
                return Holder(AddCapsule(Place("CapsuleZ", Vector3::zero()), 0.5f, 3.0f, 2));
            case Target::TippedController: {
                engine::GameObject& object = Place("TippedController", Vector3::zero(), Quaternion::Euler(90, 0, 0));
                object.AddComponent<engine::CharacterController>();
                return object;
            }
        }
        throw std::logic_error("unknown target");
    }

private:
    static engine::GameObject& Holder(engine::Collider& collider) { return collider.gameObject(); }
};

}  // namespace gloam::testing
