/*
 * Raises the hero's coin drop rate and the damage of the melee attack in use, both from the
 * current row. No weapon is looked up by type and no mode is switched, so the bonus lands on
 * whichever sword is active at activation.
 */
#include "game/progression/UpgradeMeleeGoldenSword.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeMeleeGoldenSword::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("coinsDropModifier", &Level::coinsDropModifier);
    fields.Field("damageModifier", &Level::damageModifier);
}

void UpgradeMeleeGoldenSword::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    // Applied before the sword is looked up, so a hero with no active melee attack still gets the
    // coin bonus.
    ReplaceTitledModifier(hero.coinsColletableDropRate, TitledModifier(row.coinsDropModifier));
    if (UserMeleeAttack* sword = HeroLoadout::ActiveMelee(hero)) ReplaceTitledModifier(sword->userDamage, TitledModifier(row.damageModifier));
}

void UpgradeMeleeGoldenSword::RegisterPlaceholders() {
    RegisterPlaceholder("<coinsDropModifier>", [this] { return CurrentLevel().coinsDropModifier.ToString(); });
    RegisterPlaceholder("<damageModifier>", [this] { return CurrentLevel().damageModifier.ToString(); });
}

void UpgradeMeleeGoldenSword::Reflect(engine::Fields<UpgradeMeleeGoldenSword>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeMeleeGoldenSword::levels);
}

}  // namespace gloam
