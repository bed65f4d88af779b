/*
 * Turns one roll of the reward's value into a permanent stat modifier and supplies the text for
 * its placeholder. GiveReward asks BonusStat for the target, then passes the roll through
 * NewModifier.
 */
#include "game/progression/OrbRewardData.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "game/combat/CharacterStat.h"

namespace gloam {

void OrbRewardData::GiveReward(PlayerCharacter* hero) {
    if (hero == nullptr) return;
    // The roll is made only once a stat is found.
    if (CharacterStat* stat = BonusStat(*hero)) stat->AddModifier(NewModifier(value.amount()));
}

std::shared_ptr<StatModifier> OrbRewardData::NewModifier(float rolled) const {
    return std::make_shared<StatModifier>(Name, rolled, type, ModifierDuration::Permanent);
}

void OrbRewardData::OnEnable() {
    // Cleared first so that a repeated enable starts from an empty set.
    ClearPlaceholders();
    RegisterPlaceholder("<value>", [this] {
        const float rolled = value.amount();
        if (type == ModifierType::Percentage) return fmt::format("+{}%", static_cast<int>(rolled * 100.0f));
        return fmt::format("+{}", static_cast<int>(rolled));
    });
}

void OrbRewardData::Reflect(engine::Fields<OrbRewardData>& fields) {
    fields.Base<RewardData>();
    fields.Field("value", &OrbRewardData::value);
    fields.Field("type", &OrbRewardData::type);
}

}  // namespace gloam
