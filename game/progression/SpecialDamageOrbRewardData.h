#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/OrbRewardData.h"

namespace gloam {

// A permanent bonus on the hero's special power.
class SpecialDamageOrbRewardData final : public OrbRewardData {
public:
    static void Reflect(engine::Fields<SpecialDamageOrbRewardData>& fields);

protected:
    CharacterStat* BonusStat(PlayerCharacter& hero) override;
};

}  // namespace gloam
