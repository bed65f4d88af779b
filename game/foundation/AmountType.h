#pragma once

namespace gloam {

enum class AmountType { FIXED = 0, RANDOM = 1, WEIGHTED = 2 };

}  // namespace gloam
