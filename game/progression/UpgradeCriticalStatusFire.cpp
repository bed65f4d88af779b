/*
 * Switches on the critical-status ability and makes sure it has a fire effect carrying the current
 * row's burn data. A repeat activation finds the effect added earlier and retunes it, so fire
 * effects do not pile up.
 */
#include "game/progression/UpgradeCriticalStatusFire.h"

#include <memory>

#include "engine/assets/Reflection.h"
#include "game/combat/CriticalStatusFire.h"
#include "game/hero/CriticalStatusAbility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeCriticalStatusFire::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("burnData", &Level::burnData);
}

void UpgradeCriticalStatusFire::Activate(PlayerCharacter& hero) {
    auto* status = hero.GetAbility<CriticalStatusAbility>();
    if (status == nullptr) return;
    status->isActive.SetValue(true);
    std::shared_ptr<CriticalStatusFire> fire;
    for (const auto& effect : status->criticalEffects) {
        // A failed cast leaves fire null, so after the loop it is non-null only if an effect of
        // this type was found.
        if ((fire = std::dynamic_pointer_cast<CriticalStatusFire>(effect))) break;
    }
    if (fire == nullptr) {
        // The visual path is given only at creation; an effect that is already there keeps its
        // own.
        fire = std::make_shared<CriticalStatusFire>(hero, vfxPrefabAssetPath.path);
        status->criticalEffects.push_back(fire);
    }
    // Runs for new and found effects alike, which is how a higher level takes hold.
    fire->burnData.Set(CurrentLevel().burnData);
}

void UpgradeCriticalStatusFire::RegisterPlaceholders() {
    RegisterPlaceholder("<chance>", [this] { return Percent(CurrentLevel().burnData.chanceToApply); });
}

void UpgradeCriticalStatusFire::Reflect(engine::Fields<UpgradeCriticalStatusFire>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("vfxPrefabAssetPath", &UpgradeCriticalStatusFire::vfxPrefabAssetPath);
    fields.Field("levels", &UpgradeCriticalStatusFire::levels);
}

}  // namespace gloam
