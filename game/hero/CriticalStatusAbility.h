#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/combat/CriticalStatusEffect.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

// The hero's critical hits put every listed effect (burn, lightning) on the enemy hit.
class CriticalStatusAbility final : public PlayerCharacterAbility {
public:
    // Filled by the critical-status upgrades after the ability is on.
    std::vector<std::shared_ptr<CriticalStatusEffect>> criticalEffects;

    void OnActivated() override;
    void OnDeactivated() override;

    static void Reflect(engine::Fields<CriticalStatusAbility>& fields);

private:
    void OnDamage(const EventParam& param);
};

}  // namespace gloam
