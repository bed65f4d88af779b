#pragma once

#include "game/combat/PointsWithUIStat.h"

namespace gloam {

// Points that attacks spend.
class EnergyPoints : public PointsWithUIStat {
public:
    using PointsWithUIStat::PointsWithUIStat;

    // Nothing (or less) costs nothing and always succeeds; more than is left fails and spends nothing.
    bool TryUse(float amount);

    static void Reflect(engine::Fields<EnergyPoints>& fields);
};

}  // namespace gloam
