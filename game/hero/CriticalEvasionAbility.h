#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "game/combat/StatModifier.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

// A dodge makes the hero's next critical-capable ranged hit critical.
class CriticalEvasionAbility final : public PlayerCharacterAbility {
public:
    std::shared_ptr<StatModifier> _critModifier;

    void OnActivated() override;
    void OnDeactivated() override;

    static void Reflect(engine::Fields<CriticalEvasionAbility>& fields);

private:
    void Listen(bool listen);
    void OnDodged(const EventParam& param);
    void OnDamage(const EventParam& param);
};

}  // namespace gloam
