#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/UserMeleeAttack.h"

namespace gloam {

// The plain sword: no extra effect.
class UserMeleeAttackBasicSword final : public UserMeleeAttack {
public:
    static void Reflect(engine::Fields<UserMeleeAttackBasicSword>& fields);
};

}  // namespace gloam
