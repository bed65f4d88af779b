#include "game/foundation/AmountFloatVar.h"

#include "engine/core/Random.h"

namespace gloam {

float AmountFloatVar::amount() {
    switch (type) {
        case AmountType::RANDOM: lastRolledAmount = engine::Random::Range(randomAmount.x, randomAmount.y); break;
        case AmountType::WEIGHTED: lastRolledAmount = weightedAmount.GetWeightedItem(); break;
        default: return fixedAmount;
    }
    return lastRolledAmount;
}

}  // namespace gloam
