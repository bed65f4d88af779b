/*
 * Sets up the hero's storm sword from the current row and then selects it as the melee attack.
 * Damage, pushback and zap settings come from the row, while the lightning template and the mode
 * come from the upgrade itself and so are the same at every level. The placeholders read the row's
 * nested zap data, with the list of chain chances joined into one string.
 */
#include "game/progression/UpgradeMeleeStormSword.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "game/hero/UserMeleeAttackStormSword.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeMeleeStormSword::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("meleeDamageBonus", &Level::meleeDamageBonus);
    fields.Field("pushbackForceMultiplier", &Level::pushbackForceMultiplier);
    fields.Field("pushbackTimeMultiplier", &Level::pushbackTimeMultiplier);
    fields.Field("zapData", &Level::zapData);
}

void UpgradeMeleeStormSword::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    auto* sword = HeroLoadout::Weapon<UserMeleeAttackStormSword>(hero, AttackType::Melee);
    // Leaves before the lightning template is loaded or the melee mode is touched.
    if (sword == nullptr) return;
    ReplaceTitledModifier(sword->userDamage, TitledModifier(row.meleeDamageBonus));
    // Both pushback values overwrite what the sword held, without regard to its authored ones.
    sword->_pushbackForceMultiplier = row.pushbackForceMultiplier;
    sword->_pushbackTimeMultiplier = row.pushbackTimeMultiplier;
    // The zap settings and the bolt template are passed in one call, so the sword gets both before
    // its mode is selected below.
    sword->zapData->Set(row.zapData, HeroLoadout::LoadTemplate(chainLightningAssetPath));
    HeroLoadout::ChangeAttack(AttackType::Melee, meleeModeID);
}

// Walks the chances in list order. An empty list gives an empty string, and a single chance gives
// no comma.
std::string UpgradeMeleeStormSword::ChainChances() const {
    std::string text;
    for (float chance : CurrentLevel().zapData.chainLightningAdditionalTargetsChance) {
        // The separator goes in front of each entry except the first, so none trails at the end:
        // with chances shown as 50% and 25%, text becomes "50%" and then "50%, 25%".
        text += (text.empty() ? "" : ", ") + Percent(chance);
    }
    return text;
}

void UpgradeMeleeStormSword::RegisterPlaceholders() {
    RegisterPlaceholder("<meleeDamageBonus>", [this] { return CurrentLevel().meleeDamageBonus.ToString(); });
    RegisterPlaceholder("<pushbackForceMultiplier>", [this] { return PlainDecimal(CurrentLevel().pushbackForceMultiplier); });
    RegisterPlaceholder("<pushbackTimeMultiplier>", [this] { return PlainDecimal(CurrentLevel().pushbackTimeMultiplier); });
    RegisterPlaceholder("<chanceToApplyOrb>", [this] { return Percent(CurrentLevel().zapData.chanceToApplyOrb); });
    RegisterPlaceholder("<orbDuration>", [this] { return PlainDecimal(CurrentLevel().zapData.orbDuration); });
    RegisterPlaceholder("<orbZapInterval>", [this] { return PlainDecimal(CurrentLevel().zapData.orbZapInterval); });
    RegisterPlaceholder("<orbZapRadius>", [this] { return PlainDecimal(CurrentLevel().zapData.orbZapRadius); });
    RegisterPlaceholder("<chainLightningRadius>", [this] { return PlainDecimal(CurrentLevel().zapData.chainLightningRadius); });
    // The count is not a field of its own but the length of the chance list, so two chances read
    // as "2".
    RegisterPlaceholder("<chainLightningCount>", [this] { return std::to_string(CurrentLevel().zapData.chainLightningAdditionalTargetsChance.size()); });
    RegisterPlaceholder("<chainLightningAdditionalTargetsChance>", [this] { return ChainChances(); });
}

void UpgradeMeleeStormSword::Reflect(engine::Fields<UpgradeMeleeStormSword>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("meleeModeID", &UpgradeMeleeStormSword::meleeModeID);
    fields.Field("chainLightningAssetPath", &UpgradeMeleeStormSword::chainLightningAssetPath);
    fields.Field("levels", &UpgradeMeleeStormSword::levels);
}

}  // namespace gloam
