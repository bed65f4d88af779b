/*
 * Lists the ways a tuning amount can be produced and pairs each with its text name for reflection.
 */
#pragma once

#include "engine/assets/EnumDescription.h"

namespace gloam {

enum class AmountType { FIXED = 0, RANDOM = 1, WEIGHTED = 2 };

inline engine::EnumDescription<AmountType> ReflectEnum(AmountType) {
    return {"AmountType", {{"FIXED", AmountType::FIXED}, {"RANDOM", AmountType::RANDOM}, {"WEIGHTED", AmountType::WEIGHTED}}};
}

}  // namespace gloam
