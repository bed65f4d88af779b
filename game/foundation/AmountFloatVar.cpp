/*
 * Produces a float by the chosen mode and remembers the latest roll.
 */
#include "game/foundation/AmountFloatVar.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"

namespace gloam {

// Not const, because a roll is stored in lastRolledAmount; read that field to see the same number
// again without rolling anew.
float AmountFloatVar::amount() {
    switch (type) {
        case AmountType::RANDOM: lastRolledAmount = engine::Random::Range(randomAmount.x, randomAmount.y); break;
        case AmountType::WEIGHTED: lastRolledAmount = weightedAmount.GetWeightedItem(); break;
        // Leaves lastRolledAmount untouched, so after a fixed read it may still hold an older
        // roll.
        default: return fixedAmount;
    }
    return lastRolledAmount;
}

void AmountFloatVar::Reflect(engine::Fields<AmountFloatVar>& fields) {
    fields.Field("type", &AmountFloatVar::type);
    fields.Field("fixedAmount", &AmountFloatVar::fixedAmount);
    fields.Field("randomAmount", &AmountFloatVar::randomAmount);
    fields.Field("weightedAmount", &AmountFloatVar::weightedAmount);
    fields.Field("lastRolledAmount", &AmountFloatVar::lastRolledAmount);
}

}  // namespace gloam
