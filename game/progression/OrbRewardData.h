#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "game/combat/StatModifier.h"
#include "game/foundation/AmountFloatVar.h"
#include "game/progression/RewardData.h"

namespace gloam {

class CharacterStat;

// A stat orb: a permanent bonus of one roll of `value` on one of the hero's stats, named after the reward.
class OrbRewardData : public RewardData {
public:
    AmountFloatVar value;
    ModifierType type = ModifierType::Percentage;

    // The stat bonus on the orb's stat; nothing without a hero.
    void GiveReward(PlayerCharacter* hero) override;
    // "<value>" shows a roll of its own: "+15%" for a percentage of 0.15, "+2" for a flat 2.7.
    void OnEnable() override;

    static void Reflect(engine::Fields<OrbRewardData>& fields);

protected:
    // The stat a plain stat orb raises; none for orbs with a payout of their own.
    virtual CharacterStat* BonusStat(PlayerCharacter&) { return nullptr; }
    // A new permanent modifier named after the reward, with one roll of `value`.
    std::shared_ptr<StatModifier> NewModifier(float rolled) const;
};

}  // namespace gloam
