/*
 * Sets up the hero's lifesteal sword from the current row, then selects it as the melee attack.
 * The damage bonus goes in as a titled modifier that replaces its predecessor, while the lifesteal
 * share is a plain overwrite.
 */
#include "game/progression/UpgradeMeleeLifestealSword.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserMeleeAttackLifestealSword.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeMeleeLifestealSword::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("meleeDamageBonus", &Level::meleeDamageBonus);
    fields.Field("lifestealPercentage", &Level::lifestealPercentage);
}

void UpgradeMeleeLifestealSword::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    auto* sword = HeroLoadout::Weapon<UserMeleeAttackLifestealSword>(hero, AttackType::Melee);
    // A hero without this weapon keeps the current melee mode and gets none of the row's values.
    if (sword == nullptr) return;
    ReplaceTitledModifier(sword->userDamage, TitledModifier(row.meleeDamageBonus));
    sword->lifestealPercentage = row.lifestealPercentage;
    // Done last, so the sword is selected with its damage and lifesteal already in place.
    HeroLoadout::ChangeAttack(AttackType::Melee, meleeModeID);
}

void UpgradeMeleeLifestealSword::RegisterPlaceholders() {
    RegisterPlaceholder("<meleeDamageBonus>", [this] { return CurrentLevel().meleeDamageBonus.ToString(); });
    RegisterPlaceholder("<lifestealPercentage>", [this] { return Percent(CurrentLevel().lifestealPercentage); });
}

void UpgradeMeleeLifestealSword::Reflect(engine::Fields<UpgradeMeleeLifestealSword>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("meleeModeID", &UpgradeMeleeLifestealSword::meleeModeID);
    fields.Field("levels", &UpgradeMeleeLifestealSword::levels);
}

}  // namespace gloam
