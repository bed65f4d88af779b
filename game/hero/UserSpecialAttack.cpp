#include "game/hero/UserSpecialAttack.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UserSpecialAttack::Reflect(engine::Fields<UserSpecialAttack>& fields) {
    fields.Base<UserAttack>();
    fields.Field("energyNeeded", &UserSpecialAttack::energyNeeded);
}

}  // namespace gloam
