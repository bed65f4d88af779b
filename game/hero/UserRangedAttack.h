#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/UserAttack.h"

namespace gloam {

// The base of the ranged slot's weapons (gun, crossbow, rockets). So far only its place in the slots.
class UserRangedAttack : public UserAttack {
public:
    static void Reflect(engine::Fields<UserRangedAttack>& fields);

protected:
    UserRangedAttack() { attackType = AttackType::Ranged; }
};

}  // namespace gloam
