#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/OrbRewardData.h"

namespace gloam {

// A permanent bonus on the hero's chance to evade.
class DodgeChanceOrbRewardData final : public OrbRewardData {
public:
    static void Reflect(engine::Fields<DodgeChanceOrbRewardData>& fields);

protected:
    CharacterStat* BonusStat(PlayerCharacter& hero) override;
};

}  // namespace gloam
