#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/OrbRewardData.h"

namespace gloam {

// A permanent bonus on the hero's armour points.
class ArmorOrbRewardData final : public OrbRewardData {
public:
    static void Reflect(engine::Fields<ArmorOrbRewardData>& fields);

protected:
    CharacterStat* BonusStat(PlayerCharacter& hero) override;
};

}  // namespace gloam
