#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/hero/UserSpecialAttack.h"

namespace gloam {

class BreakableObject;

// Channelled volleys from the clip's OnWindupComplete until the hold ends: every tick spends energy and sends
// an expanding wave of hits through a cone ahead of the hero, each unit of the cone hit at most once per
// volley. While it channels the attack cannot be cancelled.
class UserSpecialBulletTime final : public UserSpecialAttack {
public:
    // Degrees, full angle.
    float coneAngle = 30.0f;
    float tickInterval = 0.5f;
    float energyPerInterval = 10.0f;
    float damageDistanceChunk = 4.0f;
    float damageInterval = 0.07f;

    void PreAttack(AttackTargetingData data) override;
    void MidAttack() override;
    void PostAttack() override;

    static void Reflect(engine::Fields<UserSpecialBulletTime>& fields);

private:
    void Activate();
    void Deactivate();
    static engine::Routine Wave(engine::Ref<UserSpecialBulletTime> self, std::vector<engine::Ref<gloam::Character>> enemies,
                                std::vector<engine::Ref<BreakableObject>> breakables);

    float nextTick = 0.0f;
};

}  // namespace gloam
