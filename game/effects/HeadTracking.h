#pragma once

#include <vector>

#include "engine/animation/LookAtRig.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/EventParam.h"

namespace gloam {

class PlayerCharacter;

// Turns an enemy's head towards a hero near it and in front of it, through the look-at rig above it: the
// rig's target glides to the hero (or to a point ahead when none is tracked) and its weight follows. It
// stops for good, where it is, when its enemy dies.
class HeadTracking final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> trackingPoint;
    // A hero is tracked when closer than this (units) and within trackingMaxAngle (degrees) of the forward.
    float trackingRadius = 6.0f;
    float trackingMaxAngle = 70.0f;
    // Share of the way to the goal per second.
    float retargetingSpeed = 4.0f;

    bool tracking() const { return active_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<HeadTracking>& fields);

private:
    void OnCharacterDeath(const EventParam& param);
    PlayerCharacter* TrackedHero() const;

    std::vector<engine::Ref<PlayerCharacter>> trackingPossibilities_;
    float sqrRadius_ = 0.0f;
    engine::Ref<engine::LookAtRig> headRig_;
    engine::Ref<engine::GameObject> rootObject_;
    bool active_ = false;
    bool listening_ = false;
};

}  // namespace gloam
