/*
 * Numbers the enemy categories and pairs each with its name for reflection.
 */
#pragma once

#include "engine/assets/EnumDescription.h"

namespace gloam {

// The numbers are explicit, so reordering changes none of them. A new category also needs a row in
// the table below.
enum class EnemyCategory { Rat = 0, Snake = 1, Crab = 2, Dummy = 3, Chameleon = 4, Boss = 5, Mask = 6, Inked = 7, Fish = 8 };

// The unnamed argument only selects this overload by its type.
inline engine::EnumDescription<EnemyCategory> ReflectEnum(EnemyCategory) {
    return {"EnemyCategory",
            {{"Rat", EnemyCategory::Rat},
             {"Snake", EnemyCategory::Snake},
             {"Crab", EnemyCategory::Crab},
             {"Dummy", EnemyCategory::Dummy},
             {"Chameleon", EnemyCategory::Chameleon},
             {"Boss", EnemyCategory::Boss},
             {"Mask", EnemyCategory::Mask},
             {"Inked", EnemyCategory::Inked},
             {"Fish", EnemyCategory::Fish}}};
}

}  // namespace gloam
