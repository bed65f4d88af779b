/*
 * Sets up the hero's fire sword from the current row and then makes it the melee attack. Activate
 * finds the weapon, replaces its damage modifier, overwrites its pushback and burn settings, and
 * switches the melee mode last. The placeholders read the same row, including the values nested in
 * its burn data.
 */
#include "game/progression/UpgradeMeleeFlamingCutlass.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserMeleeAttackFireSword.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeMeleeFlamingCutlass::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("meleeDamageBonus", &Level::meleeDamageBonus);
    fields.Field("pushbackForceMultiplier", &Level::pushbackForceMultiplier);
    fields.Field("pushbackTimeMultiplier", &Level::pushbackTimeMultiplier);
    fields.Field("burnData", &Level::burnData);
}

void UpgradeMeleeFlamingCutlass::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    auto* sword = HeroLoadout::Weapon<UserMeleeAttackFireSword>(hero, AttackType::Melee);
    // Without the fire sword nothing is changed, and the hero's melee mode stays as it was.
    if (sword == nullptr) return;
    ReplaceTitledModifier(sword->userDamage, TitledModifier(row.meleeDamageBonus));
    // These are absolute values, not factors on the sword's own pushback: a row of 1.5 leaves
    // exactly 1.5, whatever an earlier level had stored.
    sword->_pushbackForceMultiplier = row.pushbackForceMultiplier;
    sword->_pushbackTimeMultiplier = row.pushbackTimeMultiplier;
    sword->burnData.Set(row.burnData);
    // The switch comes after the settings, so the sword already carries this row's values when its
    // mode is selected.
    HeroLoadout::ChangeAttack(AttackType::Melee, meleeModeID);
}

void UpgradeMeleeFlamingCutlass::RegisterPlaceholders() {
    RegisterPlaceholder("<meleeDamageBonus>", [this] { return CurrentLevel().meleeDamageBonus.ToString(); });
    RegisterPlaceholder("<pushbackForceMultiplier>", [this] { return PlainDecimal(CurrentLevel().pushbackForceMultiplier); });
    RegisterPlaceholder("<pushbackTimeMultiplier>", [this] { return PlainDecimal(CurrentLevel().pushbackTimeMultiplier); });
    RegisterPlaceholder("<chanceToApply>", [this] { return Percent(CurrentLevel().burnData.chanceToApply); });
    RegisterPlaceholder("<damagePerInterval>", [this] { return PlainDecimal(CurrentLevel().burnData.damagePerInterval); });
    RegisterPlaceholder("<interval>", [this] { return PlainDecimal(CurrentLevel().burnData.interval); });
    RegisterPlaceholder("<duration>", [this] { return PlainDecimal(CurrentLevel().burnData.duration); });
}

void UpgradeMeleeFlamingCutlass::Reflect(engine::Fields<UpgradeMeleeFlamingCutlass>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("meleeModeID", &UpgradeMeleeFlamingCutlass::meleeModeID);
    fields.Field("levels", &UpgradeMeleeFlamingCutlass::levels);
}

}  // namespace gloam
