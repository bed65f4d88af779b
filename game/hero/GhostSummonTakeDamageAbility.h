#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/combat/AttackType.h"
#include "game/hero/GhostSummonAbility.h"

namespace gloam {

// Summons when the hero takes a hit of one of the chosen attack types.
class GhostSummonTakeDamageAbility final : public GhostSummonAbility {
public:
    std::vector<AttackType> allowedDmgTypes;
    static void Reflect(engine::Fields<GhostSummonTakeDamageAbility>& fields);

protected:
    std::string_view EventName() const override;
    bool Summons(const EventParam& param) const override;
};

}  // namespace gloam
