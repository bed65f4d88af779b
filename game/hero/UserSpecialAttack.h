#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/UserAttack.h"

namespace gloam {

// The base of the special slot's attacks (amulet heal, bladestorm, bullet time, skill shots): each costs
// energy. So far only its place in the slots and its cost.
class UserSpecialAttack : public UserAttack {
public:
    float energyNeeded = 0.0f;

    float EnergyNeeded() override { return energyNeeded; }

    static void Reflect(engine::Fields<UserSpecialAttack>& fields);

protected:
    UserSpecialAttack() { attackType = AttackType::Special; }
};

}  // namespace gloam
