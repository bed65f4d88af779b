#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "game/combat/AttackType.h"
#include "game/hero/GhostSummonAbility.h"

namespace gloam {

// Summons on each kill by the hero.
class GhostSummonKillSpreeAbility final : public GhostSummonAbility {
public:
    static void Reflect(engine::Fields<GhostSummonKillSpreeAbility>& fields);

protected:
    std::string_view EventName() const override;
    bool Summons(const EventParam& param) const override;
};

}  // namespace gloam
