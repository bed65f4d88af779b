#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/UserAttack.h"

namespace gloam {

// The base of the alternate slot's weapons (hookshot, boomerang sword, shotgun, lobbed shots): each costs
// energy. So far only its place in the slots and its cost.
class UserAlternateAttack : public UserAttack {
public:
    float staminaNeeded = 20.0f;

    float EnergyNeeded() override { return staminaNeeded; }

    static void Reflect(engine::Fields<UserAlternateAttack>& fields);

protected:
    UserAlternateAttack() { attackType = AttackType::Alternate; }
};

}  // namespace gloam
