/*
 * Switches on the critical-status ability and gives it a lightning effect, or reuses the one it
 * has, then sets the current row's zap data on it. The effect stays in the ability's list between
 * activations, so going up a level changes its numbers and does not add a second orb source.
 */
#include "game/progression/UpgradeCriticalStatusLightning.h"

#include <memory>

#include "engine/assets/Reflection.h"
#include "game/combat/CriticalStatusLightning.h"
#include "game/hero/CriticalStatusAbility.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeCriticalStatusLightning::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("zapData", &Level::zapData);
}

void UpgradeCriticalStatusLightning::Activate(PlayerCharacter& hero) {
    auto* status = hero.GetAbility<CriticalStatusAbility>();
    if (status == nullptr) return;
    status->isActive.SetValue(true);
    std::shared_ptr<CriticalStatusLightning> lightning;
    // Stops at the first lightning effect; effects of other types cast to null and are passed
    // over.
    for (const auto& effect : status->criticalEffects) {
        if ((lightning = std::dynamic_pointer_cast<CriticalStatusLightning>(effect))) break;
    }
    if (lightning == nullptr) {
        // The orb path goes in here alone, so it is not changed when an existing effect is reused.
        lightning = std::make_shared<CriticalStatusLightning>(hero, orbAssetPath.path);
        status->criticalEffects.push_back(lightning);
    }
    // Unlike the orb path, the chain lightning template is loaded and passed at each activation,
    // together with the row.
    lightning->zapData->Set(CurrentLevel().zapData, HeroLoadout::LoadTemplate(chainLightningAssetPath));
}

void UpgradeCriticalStatusLightning::RegisterPlaceholders() {
    RegisterPlaceholder("<chance>", [this] { return Percent(CurrentLevel().zapData.chanceToApplyOrb); });
}

void UpgradeCriticalStatusLightning::Reflect(engine::Fields<UpgradeCriticalStatusLightning>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("orbAssetPath", &UpgradeCriticalStatusLightning::orbAssetPath);
    fields.Field("chainLightningAssetPath", &UpgradeCriticalStatusLightning::chainLightningAssetPath);
    fields.Field("levels", &UpgradeCriticalStatusLightning::levels);
}

}  // namespace gloam
