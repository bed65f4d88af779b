/*
 * Decides by looking up the new attack's type in a fixed table and searching its list for the
 * running one; a type without an entry is refused just like one with an empty list.
 */
#include "game/combat/AttackTypeCrosstable.h"

#include <algorithm>

namespace gloam {

const std::map<AttackType, std::vector<AttackType>>& AttackTypeCrosstable::validInterruptions() {
    static const std::map<AttackType, std::vector<AttackType>> table{
        {AttackType::Ranged, {}},
        {AttackType::Melee, {}},
        {AttackType::Alternate, {AttackType::Ranged, AttackType::Melee}},
        {AttackType::Special, {AttackType::Ranged, AttackType::Melee}},
    };
    return table;
}

// A new Special cuts a running Melee short, but not the reverse.
bool AttackTypeCrosstable::CanInterrupt(AttackType origin, AttackType destination) {
    const auto& table = validInterruptions();
    auto entry = table.find(destination);
    return entry != table.end() && std::find(entry->second.begin(), entry->second.end(), origin) != entry->second.end();
}

}  // namespace gloam
