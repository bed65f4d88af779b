#pragma once

#include <string_view>

#include "engine/assets/EnumDescription.h"

namespace gloam {

// The class of a hit: resistances scale by it, and it decides which running hero attack a new one may
// interrupt.
enum class AttackType { None = 0, Melee = 1, Ranged = 2, Alternate = 3, Special = 4, Environment = 5, Ability = 6 };

inline engine::EnumDescription<AttackType> ReflectEnum(AttackType) {
    return {"AttackType",
            {{"None", AttackType::None},
             {"Melee", AttackType::Melee},
             {"Ranged", AttackType::Ranged},
             {"Alternate", AttackType::Alternate},
             {"Special", AttackType::Special},
             {"Environment", AttackType::Environment},
             {"Ability", AttackType::Ability}}};
}

// The member's name, for messages.
inline std::string_view ToString(AttackType type) {
    for (const auto& [name, member] : engine::EnumDescriptionOf<AttackType>().members) {
        if (member == type) return name;
    }
    return "?";
}

}  // namespace gloam
