/*
 * Produces a whole number by the chosen mode and remembers the latest roll.
 */
#include "game/foundation/AmountIntVar.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"

namespace gloam {

// Two calls can give two different numbers, so a caller that needs one value in several places
// must keep the result.
int AmountIntVar::amount() {
    switch (type) {
        case AmountType::RANDOM: lastRolledAmount = engine::Random::Range(randomAmount.x, randomAmount.y); break;
        case AmountType::WEIGHTED: lastRolledAmount = weightedAmount.GetWeightedItem(); break;
        // Any type other than RANDOM or WEIGHTED ends here, without changing lastRolledAmount.
        default: return fixedAmount;
    }
    return lastRolledAmount;
}

void AmountIntVar::Reflect(engine::Fields<AmountIntVar>& fields) {
    fields.Field("type", &AmountIntVar::type);
    fields.Field("fixedAmount", &AmountIntVar::fixedAmount);
    fields.Field("randomAmount", &AmountIntVar::randomAmount);
    fields.Field("weightedAmount", &AmountIntVar::weightedAmount);
    fields.Field("lastRolledAmount", &AmountIntVar::lastRolledAmount);
}

}  // namespace gloam
