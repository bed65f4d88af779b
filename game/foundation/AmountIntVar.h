#pragma once

#include "engine/assets/Fields.h"
#include "engine/math/Vector2Int.h"
#include "game/foundation/AmountType.h"
#include "game/foundation/WeightedCollection.h"

namespace gloam {

// A tuning integer that is fixed, uniform in [x, y) (y excluded), or weighted; rolled on every read.
struct AmountIntVar {
    AmountType type = AmountType::FIXED;
    int fixedAmount = 1;
    engine::Vector2Int randomAmount{1, 5};
    WeightedCollection<int> weightedAmount;
    // The last random or weighted roll.
    int lastRolledAmount = 0;

    AmountIntVar() = default;
    AmountIntVar(int fixed) : fixedAmount(fixed) {}

    int amount();
    operator int() { return amount(); }

    static void Reflect(engine::Fields<AmountIntVar>& fields);
};

}  // namespace gloam
