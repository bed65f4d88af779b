#include "game/progression/RewardData.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "game/foundation/TextReplace.h"

namespace gloam {

void RewardData::GiveReward(PlayerCharacter*) {}

std::string RewardData::GetFormattedDescription() const {
    std::string text = description;
    for (const auto& [key, replacer] : descriptionReplacer_) text = ReplaceAll(std::move(text), key, replacer());
    return text;
}

void RewardData::RegisterPlaceholder(std::string key, Replacer replacer) {
    auto same = std::find_if(descriptionReplacer_.begin(), descriptionReplacer_.end(),
                             [&](const auto& entry) { return entry.first == key; });
    if (same != descriptionReplacer_.end()) {
        same->second = std::move(replacer);
        return;
    }
    descriptionReplacer_.emplace_back(std::move(key), std::move(replacer));
}

void RewardData::Reflect(engine::Fields<RewardData>& fields) {
    fields.Field("icon", &RewardData::icon);
    fields.Field("Name", &RewardData::Name);
    fields.Field("description", &RewardData::description);
}

}  // namespace gloam
