/*
 * Registers the hit point modifier with reflection under its field name.
 */
#include "game/levels/DifficultyScalerConfig.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void DifficultyScalerConfig::Reflect(engine::Fields<DifficultyScalerConfig>& fields) {
    fields.Field("enemyHitPointsScaling", &DifficultyScalerConfig::enemyHitPointsScaling);
}

}  // namespace gloam
