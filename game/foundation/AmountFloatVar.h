#pragma once

#include "engine/assets/Fields.h"
#include "engine/math/Vector2.h"
#include "game/foundation/AmountType.h"
#include "game/foundation/WeightedCollection.h"

namespace gloam {

// A tuning number that is fixed, uniform in [x, y] (both ends included), or weighted; rolled on every read.
struct AmountFloatVar {
    AmountType type = AmountType::FIXED;
    float fixedAmount = 1.0f;
    engine::Vector2 randomAmount{1.0f, 5.0f};
    WeightedCollection<float> weightedAmount;
    // The last random or weighted roll.
    float lastRolledAmount = 0.0f;

    AmountFloatVar() = default;
    AmountFloatVar(float fixed) : fixedAmount(fixed) {}

    float amount();
    operator float() { return amount(); }

    static void Reflect(engine::Fields<AmountFloatVar>& fields);
};

}  // namespace gloam
