#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/NpcNonMoveState.h"

namespace gloam {

class NpcAnimationEventDispatcher;
class NpcRangedAttack;
class TargetingModuleBase;

// One shot at the enemy in focus when the state began, fired on the clip's OnFire frame.
class NpcRangedAttackState final : public NpcNonMoveState {
public:
    static constexpr const char* AttackRanged = "RangedAttack";

    // Throws std::invalid_argument when the character has no ranged attack.
    NpcRangedAttackState(NpcCharacter& npc, NpcAnimationEventDispatcher* dispatcher, TargetingModuleBase* targetingModule);

    bool AttackFinished() const { return _attackFinished; }

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

private:
    void CastProjectile();

    bool _attackFinished = false;
    NpcRangedAttack* _rangedAttack;
    engine::Ref<engine::GameObject> _target;
    TargetingModuleBase* _targetingModuleBase;
    NpcAnimationEventDispatcher* _dispatcher;
};

}  // namespace gloam
