#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "game/progression/DescriptionPlaceholders.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/AssetPath.h"

namespace gloam {

class PlayerCharacter;

// A data asset that does one thing to the hero when paid out: coins, a heal, energy, a stat bonus or an
// upgrade offer. Shared and read-only at run time; only its placeholders are rebuilt when it is enabled.
class RewardData : public engine::DataAsset {
public:
    AssetPath<engine::Sprite> icon;
    // Also the name of the stat modifiers that stat rewards make.
    std::string Name;
    std::string description;

    // Pays the reward out once; the base does nothing.
    virtual void GiveReward(PlayerCharacter* hero);
    // The description with every registered placeholder replaced by its text of this moment.
    virtual std::string GetFormattedDescription() const;

    static void Reflect(engine::Fields<RewardData>& fields);

protected:
    using Replacer = DescriptionPlaceholders::Replacer;

    RewardData() = default;

    void ClearPlaceholders() { descriptionReplacer_.Clear(); }
    void RegisterPlaceholder(std::string key, Replacer replacer);

private:
    DescriptionPlaceholders descriptionReplacer_;
};

}  // namespace gloam
