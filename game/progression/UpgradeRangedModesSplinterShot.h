#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/UpgradeRangedMode.h"

namespace gloam {

// A row of the splinter shot: its spread, told in the description.
struct SplinterShotLevel {
    float additionalProjectilesAngleOffset = 0;

    static void Reflect(engine::Fields<SplinterShotLevel>& fields);
};

// The ranged slot switches to the splinter shot.
class UpgradeRangedModesSplinterShot final : public UpgradeRangedMode<SplinterShotLevel> {
public:
    static void Reflect(engine::Fields<UpgradeRangedModesSplinterShot>& fields);

protected:
    void RegisterPlaceholders() override;
};

}  // namespace gloam
