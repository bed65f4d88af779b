#pragma once

#include "game/enemies/EnemyRangedAttack.h"

namespace gloam {

// The snake boss's shot: the plain volley, then straight secondary bullets along its forward.
class SnakeBossRangedAttack final : public EnemyRangedAttack {
public:
    engine::Ref<engine::GameObject> secondaryProjectilePrefab;
    int numberOfSecondaryProjectiles = 0;

    using EnemyRangedAttack::PerformAttack;
    void PerformAttack() override;

    static void Reflect(engine::Fields<SnakeBossRangedAttack>& fields);
};

}  // namespace gloam
