#pragma once

#include "game/combat/DotDebuff.h"

namespace gloam {

// The fire kind of damage over time.
class BurnDebuff : public DotDebuff {
public:
    static void Reflect(engine::Fields<BurnDebuff>& fields);
};

}  // namespace gloam
