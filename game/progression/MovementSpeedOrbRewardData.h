#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/OrbRewardData.h"

namespace gloam {

// A permanent bonus on the hero's movement speed.
class MovementSpeedOrbRewardData final : public OrbRewardData {
public:
    static void Reflect(engine::Fields<MovementSpeedOrbRewardData>& fields);

protected:
    CharacterStat* BonusStat(PlayerCharacter& hero) override;
};

}  // namespace gloam
