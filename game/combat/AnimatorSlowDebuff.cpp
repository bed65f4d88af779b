/*
 * Puts the two modifiers on the carrier's stats at the start and takes off the same two on expiry,
 * so neither pointer may be swapped while the effect runs.
 */
#include "game/combat/AnimatorSlowDebuff.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

void AnimatorSlowDebuff::OnEffectStart() {
    Character* carrier = target.Get();
    if (carrier == nullptr) return;
    if (animatorMod != nullptr) carrier->animatorSpeed.AddModifier(animatorMod);
    if (msMod != nullptr) carrier->movementSpeed.AddModifier(msMod);
}

void AnimatorSlowDebuff::OnEffectExpired() {
    Character* carrier = target.Get();
    // A carrier that is gone took its stats along, so nothing is left to undo.
    if (carrier == nullptr) return;
    carrier->animatorSpeed.RemoveModifier(animatorMod);
    carrier->movementSpeed.RemoveModifier(msMod);
}

void AnimatorSlowDebuff::Reflect(engine::Fields<AnimatorSlowDebuff>& fields) {
    fields.Base<TimedBuff>();
    fields.Field("animatorMod", &AnimatorSlowDebuff::animatorMod);
    fields.Field("msMod", &AnimatorSlowDebuff::msMod);
}

}  // namespace gloam
