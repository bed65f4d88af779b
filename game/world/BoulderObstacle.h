#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/ConstantCharacterStat.h"
#include "game/world/SingleDamageObstacle.h"

namespace gloam {

class BoulderRegion;

// A rolling boulder: hurts what it touches as a single hazard does, and rolls along its region's path at its
// speed, spinning its axle as a ball rolling without slipping.
class BoulderObstacle final : public SingleDamageObstacle {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SphereCollider> sphereCollider;
    ConstantCharacterStat movementSpeed{"MovementSpeed", 5.0f};
    engine::Ref<engine::Transform> boulderAxle;
    engine::Ref<engine::ParticleSystem> movementParticles;
    engine::Ref<BoulderRegion> currentRegion;

    // Degrees per second.
    float rotationSpeed() const;
    bool rolling() const { return rolling_ != engine::RoutineHandle{}; }
    // Rolls along the current region's path; nothing without a region.
    void Move();
    void Stop();
    void SpinAxle(float seconds);

    static void Reflect(engine::Fields<BoulderObstacle>& fields);

private:
    static engine::Routine Roll(engine::Ref<BoulderObstacle> self);

    engine::RoutineHandle rolling_;
};

}  // namespace gloam
