/*
 * Prepares the active sword for a triple slash from the current row, then turns the triple attack
 * on after a short delay. The settings are written at once and the switch comes later, so the
 * values are in place before the first triple swing. The sword is held through an engine reference
 * during the wait.
 */
#include "game/progression/UpgradeMeleeTripleSlash.h"

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeMeleeTripleSlash::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("pushbackForceMultiplier", &Level::pushbackForceMultiplier);
    fields.Field("pushbackTimeMultiplier", &Level::pushbackTimeMultiplier);
    fields.Field("slowBy", &Level::slowBy);
    fields.Field("slowDuration", &Level::slowDuration);
    fields.Field("lastHitDamageMultiplier", &Level::lastHitDamageMultiplier);
}

void UpgradeMeleeTripleSlash::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    UserMeleeAttack* sword = HeroLoadout::ActiveMelee(hero);
    if (sword == nullptr) return;
    // The row scales the sword's authored triple-slash pushback, not the value left by the last
    // activation: an authored 2 with a row of 0.5 gives 1 however often this runs.
    sword->_tripleSlashPushbackForceMultiplier = sword->authoredPushback().tripleSlashForce * row.pushbackForceMultiplier;
    sword->_tripleSlashPushbackTimeMultiplier = sword->authoredPushback().tripleSlashTime * row.pushbackTimeMultiplier;
    sword->_tripleSlashLastHitDamageModifier = row.lastHitDamageMultiplier;
    sword->_tripleSlowBy = row.slowBy;
    sword->_tripleSlowDuration = row.slowDuration;
    // The sword may be gone before the delay ends, so the callback captures this reference by
    // value instead of a raw pointer.
    engine::Ref<UserMeleeAttack> later(sword);
    UtilityFunctions::DelayedCall(
        [later] {
            // Get yields null once the sword no longer exists, and the switch is then dropped.
            if (UserMeleeAttack* armed = later.Get()) armed->ActivateTripleAttack();
        },
        engine::WaitForSeconds{kSwitchDelay});
}

void UpgradeMeleeTripleSlash::RegisterPlaceholders() {
    RegisterPlaceholder("<pushbackForceMultiplier>", [this] { return PlainDecimal(CurrentLevel().pushbackForceMultiplier); });
    RegisterPlaceholder("<pushbackTimeMultiplier>", [this] { return PlainDecimal(CurrentLevel().pushbackTimeMultiplier); });
    // Shown as a percentage, while the pushback factors appear as plain decimals.
    RegisterPlaceholder("<lastHitDamageMultiplier>", [this] { return Percent(CurrentLevel().lastHitDamageMultiplier); });
}

void UpgradeMeleeTripleSlash::Reflect(engine::Fields<UpgradeMeleeTripleSlash>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("levels", &UpgradeMeleeTripleSlash::levels);
}

}  // namespace gloam
