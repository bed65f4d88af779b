#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/UpgradeRangedMode.h"

namespace gloam {

// A row of the explosive shot: its blast, told in the description.
struct ExplosiveShotLevel {
    float aoeDamageMultiplier = 0;
    float aoeRadius = 0;
    float aoePushbackForceMultiplier = 0;
    float aoePushbackTimeMultiplier = 0;

    static void Reflect(engine::Fields<ExplosiveShotLevel>& fields);
};

// The ranged slot switches to the explosive shot.
class UpgradeRangedModesExplosiveShot final : public UpgradeRangedMode<ExplosiveShotLevel> {
public:
    static void Reflect(engine::Fields<UpgradeRangedModesExplosiveShot>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
