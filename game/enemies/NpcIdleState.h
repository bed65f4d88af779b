#pragma once

#include "game/enemies/NpcNonMoveState.h"

namespace gloam {

// Stands and faces the focus of its targeting module, flattened to the ground.
class NpcIdleState final : public NpcNonMoveState {
public:
    static constexpr const char* AttackMelee = "MeleeAttack";
    static constexpr const char* AttackRanged = "RangedAttack";
    static constexpr const char* TakeDamage = "TakeDamage";

    using NpcNonMoveState::NpcNonMoveState;

    void OnEnter() override;
    void Tick() override;
    void OnExit() override {}
};

}  // namespace gloam
