#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

class UserAlternateAttack;
class UserAttack;

// A kill by the alternate attack gives its energy back, once per alternate attack performed.
class AlternateAttackRefundAbility final : public PlayerCharacterAbility {
public:
    engine::Ref<UserAlternateAttack> _attack;
    bool _didRefundThisAttack = false;

    void OnActivated() override;
    void OnDeactivated() override;

    static void Reflect(engine::Fields<AlternateAttackRefundAbility>& fields);

private:
    void Listen(bool listen);
    void Bind(bool bind);
    void ClearRefund(UserAttack*) { _didRefundThisAttack = false; }
    void OnAttacksChanged(const EventParam&);
    void OnKilled(const EventParam& param);
};

}  // namespace gloam
