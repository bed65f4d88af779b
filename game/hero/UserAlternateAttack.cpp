#include "game/hero/UserAlternateAttack.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UserAlternateAttack::Reflect(engine::Fields<UserAlternateAttack>& fields) {
    fields.Base<UserAttack>();
    fields.Field("staminaNeeded", &UserAlternateAttack::staminaNeeded);
}

}  // namespace gloam
