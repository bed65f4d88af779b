#include "game/progression/MaxHealthOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void MaxHealthOrbRewardData::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    PointsWithUIStat& hitPoints = hero->hitPoints;
    const float before = hitPoints.maxValue();
    // A percentage is already a share of the base; a flat bonus is that share in hit points.
    const float rolled = value.amount();
    hitPoints.AddModifier(NewModifier(type == ModifierType::Percentage ? rolled : hitPoints.baseValue * rolled));
    hitPoints.SetCurrentValue(hitPoints.currentValue() + (hitPoints.maxValue() - before));
}

void MaxHealthOrbRewardData::Reflect(engine::Fields<MaxHealthOrbRewardData>& fields) {
    fields.Base<OrbRewardData>();
}

}  // namespace gloam
