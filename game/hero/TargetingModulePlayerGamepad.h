#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/TargetingModulePlayer.h"

namespace gloam {

// The gamepad module: the nearest target in sight along the stick, preferring those within the narrow
// cone to those within the wide one. Releasing the stick keeps the focus.
class TargetingModulePlayerGamepad final : public TargetingModulePlayer {
public:
    float narrowAngle = 10.0f;
    float wideAngle = 30.0f;

    void UpdateClosestEnemy() override;

    static void Reflect(engine::Fields<TargetingModulePlayerGamepad>& fields);
};

}  // namespace gloam
