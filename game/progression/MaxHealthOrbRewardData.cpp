#include "game/progression/MaxHealthOrbRewardData.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void MaxHealthOrbRewardData::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    PointsWithUIStat& hitPoints = hero->hitPoints;
    const float before = hitPoints.maxValue();
    hitPoints.AddModifier(NewModifier(hitPoints.baseValue * value.amount()));
    hitPoints.SetCurrentValue(hitPoints.currentValue() + (hitPoints.maxValue() - before));
}

void MaxHealthOrbRewardData::Reflect(engine::Fields<MaxHealthOrbRewardData>& fields) {
    fields.Base<OrbRewardData>();
}

}  // namespace gloam
