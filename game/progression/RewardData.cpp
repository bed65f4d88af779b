/*
 * Holds the defaults that reward kinds build on: a payout that does nothing, and a description
 * filled anew on each call from the registered replacers, leaving the authored text unchanged.
 */
#include "game/progression/RewardData.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void RewardData::GiveReward(PlayerCharacter*) {}

std::string RewardData::GetFormattedDescription() const { return descriptionReplacer_.Fill(description); }

void RewardData::RegisterPlaceholder(std::string key, Replacer replacer) {
    descriptionReplacer_.Register(std::move(key), std::move(replacer));
}

void RewardData::Reflect(engine::Fields<RewardData>& fields) {
    fields.Field("icon", &RewardData::icon);
    fields.Field("Name", &RewardData::Name);
    fields.Field("description", &RewardData::description);
}

}  // namespace gloam
