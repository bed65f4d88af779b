#include "game/hero/UserRangedAttack.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void UserRangedAttack::Reflect(engine::Fields<UserRangedAttack>& fields) { fields.Base<UserAttack>(); }

}  // namespace gloam
