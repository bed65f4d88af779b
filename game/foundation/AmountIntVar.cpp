#include "game/foundation/AmountIntVar.h"

#include "engine/core/Random.h"

namespace gloam {

int AmountIntVar::amount() {
    switch (type) {
        case AmountType::RANDOM: lastRolledAmount = engine::Random::Range(randomAmount.x, randomAmount.y); break;
        case AmountType::WEIGHTED: lastRolledAmount = weightedAmount.GetWeightedItem(); break;
        default: return fixedAmount;
    }
    return lastRolledAmount;
}

}  // namespace gloam
