#pragma once

#include "engine/core/Ref.h"
#include "game/combat/AttackType.h"

namespace gloam {

class PlayerAttacksManager;
class UserAttack;

// Every N completed attacks of one type, the next attack of that type is the ability's own attack.
class AbilityOnAttacksPerformed {
public:
    AbilityOnAttacksPerformed(AttackType countingAttackType, int attacksNeeded, UserAttack* abilityAttack);
    AbilityOnAttacksPerformed(const AbilityOnAttacksPerformed&) = delete;
    AbilityOnAttacksPerformed& operator=(const AbilityOnAttacksPerformed&) = delete;
    ~AbilityOnAttacksPerformed();

    void Activate(PlayerAttacksManager& manager);
    // Ends a pending strike and its override, and drops both subscriptions.
    void Deactivate();
    // The active attack of the counting type may be another weapon now.
    void OnPlayerAttacksChanged();

    int attacksPerformed() const { return _attacksPerformed; }
    bool abilityStrikePending() const { return _abilityStrikePending; }
    UserAttack* countingAttack() const { return _countingAttack.Get(); }

private:
    void OnCountingAttackCompleted(UserAttack*);
    void OnAbilityAttackCompleted(UserAttack*);
    void SubscribeCounting(UserAttack* attack);
    void UnsubscribeCounting();

    engine::Ref<PlayerAttacksManager> _playerAttacksManager;
    int _attacksNeeded = 0;
    AttackType _countingAttackType = AttackType::None;
    engine::Ref<UserAttack> _abilityAttack;
    engine::Ref<UserAttack> _countingAttack;
    int _attacksPerformed = 0;
    bool _abilityStrikePending = false;
};

}  // namespace gloam
