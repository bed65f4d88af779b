#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "game/combat/StatModifier.h"

namespace gloam {

// How one difficulty scales the enemies. The one modifier object is shared by every enemy it is added to.
class DifficultyScalerConfig final : public engine::DataAsset {
public:
    std::shared_ptr<StatModifier> enemyHitPointsScaling = std::make_shared<StatModifier>();

    static void Reflect(engine::Fields<DifficultyScalerConfig>& fields);
};

}  // namespace gloam
