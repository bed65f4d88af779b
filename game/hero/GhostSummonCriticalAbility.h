#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/combat/AttackType.h"
#include "game/hero/GhostSummonAbility.h"

namespace gloam {

// Summons on a critical hit the hero deals.
class GhostSummonCriticalAbility final : public GhostSummonAbility {
public:
    static void Reflect(engine::Fields<GhostSummonCriticalAbility>& fields);

protected:
    std::string_view EventName() const override;
    bool Summons(const EventParam& param) const override;
};

}  // namespace gloam
