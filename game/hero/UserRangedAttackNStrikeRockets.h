#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/UserRangedAttackRocket.h"

namespace gloam {

// The volley an ability fires every N attacks: a fan of lobbed area rockets toward the target, each on its
// own arc turned by its angle. Without a target it fires nothing.
class UserRangedAttackNStrikeRockets final : public UserRangedAttackRocket {
public:
    // Degrees from the aim to the outermost rockets.
    float _maxAngleOffsetFromCenter = 30.0f;
    int _numberOfRockets = 3;
    float AoeDamageMultiplier = 0.5f;
    float AoeRadius = 3.0f;
    float AoePushbackForceMultiplier = 0.2f;
    float AoePushbackTimeMultiplier = 0.2f;

    // Tracking switches as asked, but its angle only ever grows.
    void SetupTrackingValues(bool trackingActive, float maxTrackingAngle) override;
    void SetupProjectileSettings(int numberOfRockets, float maxAngleOffsetFromCenter);
    void SetupAoeValues(float aoeDamageMultiplier, float aoeRadius, float aoePushbackForceMultiplier,
                        float aoePushbackTimeMultiplier);

    // Rocket i of n leaves at this many degrees from the aim, evenly from -offset to +offset; a single rocket
    // flies at the aim.
    static float FanAngle(int index, int count, float maxAngleOffsetFromCenter);

    static void Reflect(engine::Fields<UserRangedAttackNStrikeRockets>& fields);

protected:
    void FireProjectile() override;
};

}  // namespace gloam
