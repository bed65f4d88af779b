#pragma once

#include "game/enemies/EnemyAttack.h"

namespace gloam {

// The base of an enemy's alternate attacks.
class EnemyAlternateAttack : public EnemyAttack {
public:
    static void Reflect(engine::Fields<EnemyAlternateAttack>& fields);

protected:
    EnemyAlternateAttack() = default;
};

}  // namespace gloam
