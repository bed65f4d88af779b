/*
 * Switches shrapnel on for the hero's ranged weapons and offers the row's numbers to the
 * description. The weapons get a flag and no numbers, so the row itself stays the one place that
 * tunes the burst.
 */
#include "game/progression/UpgradeRangedShrapnelBullet.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttack.h"

namespace gloam {

void UpgradeRangedShrapnelBullet::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("numberOfShrapnel", &Level::numberOfShrapnel);
    fields.Field("maxAngleOfShrapnel", &Level::maxAngleOfShrapnel);
    fields.Field("shrapnelDamageMultiplier", &Level::shrapnelDamageMultiplier);
    fields.Field("shrapnelSpeedMultiplier", &Level::shrapnelSpeedMultiplier);
}

void UpgradeRangedShrapnelBullet::Activate(PlayerCharacter& hero) {
    for (UserRangedAttack* weapon : hero.gameObject().GetComponentsInChildren<UserRangedAttack>()) {
        // Setting the flag again at a level-up changes nothing; the new level counts through
        // CurrentLevel.
        weapon->ShrapnelActive = true;
    }
}

void UpgradeRangedShrapnelBullet::RegisterPlaceholders() {
    // The placeholder ends in a plural s, unlike the field, and description texts have to spell it
    // that way. The count is an int, so std::to_string prints it without decimals.
    RegisterPlaceholder("<numberOfShrapnels>", [this] { return std::to_string(CurrentLevel().numberOfShrapnel); });
    RegisterPlaceholder("<maxAngleOfShrapnel>", [this] { return PlainDecimal(CurrentLevel().maxAngleOfShrapnel); });
    RegisterPlaceholder("<shrapnelDamageMultiplier>", [this] { return PlainDecimal(CurrentLevel().shrapnelDamageMultiplier); });
    RegisterPlaceholder("<shrapnelSpeedMultiplier>", [this] { return PlainDecimal(CurrentLevel().shrapnelSpeedMultiplier); });
}

void UpgradeRangedShrapnelBullet::Reflect(engine::Fields<UpgradeRangedShrapnelBullet>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeRangedShrapnelBullet::levels);
}

}  // namespace gloam
