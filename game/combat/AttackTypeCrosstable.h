#pragma once

#include <map>
#include <vector>

#include "game/combat/AttackType.h"

namespace gloam {

// Which running hero attack a new one may interrupt: alternate and special attacks cut ranged and melee
// ones short; nothing else interrupts anything.
class AttackTypeCrosstable {
public:
    // From a new attack's type to the running types it may interrupt.
    static const std::map<AttackType, std::vector<AttackType>>& validInterruptions();

    // `origin` is the type of the attack that is performing, `destination` the type of the new one.
    static bool CanInterrupt(AttackType origin, AttackType destination);
};

}  // namespace gloam
