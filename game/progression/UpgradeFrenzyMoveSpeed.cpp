/*
 * Switches on the hero's FrenzyMoveSpeedAbility and hands it the current row's duration and
 * modifier, so activating after a level-up passes the new row.
 */
#include "game/progression/UpgradeFrenzyMoveSpeed.h"

#include "engine/assets/Reflection.h"
#include "game/hero/FrenzyMoveSpeedAbility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UpgradeFrenzyMoveSpeed::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("duration", &Level::duration);
    fields.Field("moveSpeedModifier", &Level::moveSpeedModifier);
}

void UpgradeFrenzyMoveSpeed::Activate(PlayerCharacter& hero) {
    auto* frenzy = hero.GetAbility<FrenzyMoveSpeedAbility>();
    // Returns before the row is read, so missing rows go unnoticed on a hero without the ability.
    if (frenzy == nullptr) return;
    frenzy->isActive.SetValue(true);
    frenzy->Setup(CurrentLevel().duration, CurrentLevel().moveSpeedModifier);
}

void UpgradeFrenzyMoveSpeed::RegisterPlaceholders() {
    RegisterPlaceholder("<duration>", [this] { return PlainDecimal(CurrentLevel().duration); });
    // The modifier formats itself, while the duration goes through PlainDecimal.
    RegisterPlaceholder("<value>", [this] { return CurrentLevel().moveSpeedModifier.ToString(); });
}

void UpgradeFrenzyMoveSpeed::Reflect(engine::Fields<UpgradeFrenzyMoveSpeed>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeFrenzyMoveSpeed::levels);
}

}  // namespace gloam
