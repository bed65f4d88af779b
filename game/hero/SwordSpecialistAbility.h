#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/AttackSpecialistAbility.h"

namespace gloam {

// The attack specialist whose kills raise the hero's meleePower.
class SwordSpecialistAbility final : public AttackSpecialistAbility {
public:
    std::shared_ptr<StatModifier> TryGetExistingModifier(const std::string& name) override;
    void ApplyAbilityEffect() override;

    static void Reflect(engine::Fields<SwordSpecialistAbility>& fields);
};

}  // namespace gloam
