/*
 * Spends points for attacks, all or nothing.
 */
#include "game/combat/EnergyPoints.h"

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"

namespace gloam {

bool EnergyPoints::TryUse(float amount) {
    if (amount < engine::Mathf::Epsilon) return true;
    // An amount equal to the points left passes; the negated test also refuses NaN.
    if (!(amount <= currentValue())) return false;
    SetCurrentValue(currentValue() - amount);
    return true;
}

void EnergyPoints::Reflect(engine::Fields<EnergyPoints>& fields) { fields.Base<PointsWithUIStat>(); }

}  // namespace gloam
