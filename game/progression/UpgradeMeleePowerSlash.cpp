/*
 * Slows the hero's melee speed and strengthens the active sword, all from the current row. The
 * speed belongs to the hero and is set first; the damage, pushback, range and angle belong to the
 * sword and are set only if there is one. Pushback is worked out from the sword's authored values,
 * so activating again does not build on an earlier result.
 */
#include "game/progression/UpgradeMeleePowerSlash.h"

#include "engine/assets/Reflection.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeMeleePowerSlash::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("damageMultiplier", &Level::damageMultiplier);
    fields.Field("pushbackForceMultiplier", &Level::pushbackForceMultiplier);
    fields.Field("pushbackTimeMultiplier", &Level::pushbackTimeMultiplier);
    fields.Field("rangeMultiplier", &Level::rangeMultiplier);
    fields.Field("angleMultiplier", &Level::angleMultiplier);
    fields.Field("animationSlowDownMultiplier", &Level::animationSlowDownMultiplier);
}

void UpgradeMeleePowerSlash::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    // The hero takes it as its melee speed when it starts; set here too, so the choice slows the swings at once.
    hero.meleeAttackSpeed.baseValue = row.animationSlowDownMultiplier;
    // Follows the direct write to baseValue, so it runs with the new base already in place.
    hero.meleeAttackSpeed.OnAfterLoad();
    UserMeleeAttack* sword = HeroLoadout::ActiveMelee(hero);
    // The speed above has been changed by this point, even when no sword is active.
    if (sword == nullptr) return;
    ReplaceTitledModifier(sword->userDamage, TitledModifier(row.damageMultiplier));
    // Starting from the authored force keeps repeated activations from compounding: an authored 2
    // with a row of 1.5 gives 3, and a second activation gives 3 again, not 4.5. The time below
    // works the same way.
    sword->_pushbackForceMultiplier = sword->authoredPushback().force * row.pushbackForceMultiplier;
    sword->_pushbackTimeMultiplier = sword->authoredPushback().time * row.pushbackTimeMultiplier;
    // Range and angle take the row's factor as it is, with no authored value multiplied in.
    sword->_meleeRangeMultiplier = row.rangeMultiplier;
    sword->_meleeAngleMultiplier = row.angleMultiplier;
}

void UpgradeMeleePowerSlash::RegisterPlaceholders() {
    RegisterPlaceholder("<damageMultiplier>", [this] { return CurrentLevel().damageMultiplier.ToString(); });
    // This token is shorter than its field's name, so texts must use "<pushbackMultiplier>" to
    // show the force factor.
    RegisterPlaceholder("<pushbackMultiplier>", [this] { return PlainDecimal(CurrentLevel().pushbackForceMultiplier); });
    RegisterPlaceholder("<pushbackTimeMultiplier>", [this] { return PlainDecimal(CurrentLevel().pushbackTimeMultiplier); });
    RegisterPlaceholder("<rangeMultiplier>", [this] { return PlainDecimal(CurrentLevel().rangeMultiplier); });
    RegisterPlaceholder("<angleMultiplier>", [this] { return PlainDecimal(CurrentLevel().angleMultiplier); });
    RegisterPlaceholder("<animationSlowDownMultiplier>", [this] { return PlainDecimal(CurrentLevel().animationSlowDownMultiplier); });
}

void UpgradeMeleePowerSlash::Reflect(engine::Fields<UpgradeMeleePowerSlash>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeMeleePowerSlash::levels);
}

}  // namespace gloam
