#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "game/combat/StatModifier.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

// A kill by the hero makes its next ranged hit critical.
class FrenzyCriticalStrikeAbility final : public PlayerCharacterAbility {
public:
    std::shared_ptr<StatModifier> _critModifier;

    void OnActivated() override;
    void OnDeactivated() override;

    static void Reflect(engine::Fields<FrenzyCriticalStrikeAbility>& fields);

private:
    void Listen(bool listen);
    void OnKilled(const EventParam& param);
    void OnDamage(const EventParam& param);
};

}  // namespace gloam
