/*
 * Registers the plain sword with its base's fields and none of its own.
 */
#include "game/hero/UserMeleeAttackBasicSword.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UserMeleeAttackBasicSword::Reflect(engine::Fields<UserMeleeAttackBasicSword>& fields) {
    fields.Base<UserMeleeAttack>();
}

}  // namespace gloam
