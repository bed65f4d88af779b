/*
 * Adds a shared modifier to the target's movement speed when the effect starts and removes it on
 * expiry.
 */
#include "game/combat/SlowDebuff.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

void SlowDebuff::OnEffectStart() {
    if (Character* carrier = target.Get(); carrier != nullptr && msMod != nullptr) carrier->movementSpeed.AddModifier(msMod);
}

// Removes by msMod, so that pointer must not be replaced while the effect runs.
void SlowDebuff::OnEffectExpired() {
    if (Character* carrier = target.Get()) carrier->movementSpeed.RemoveModifier(msMod);
}

void SlowDebuff::Reflect(engine::Fields<SlowDebuff>& fields) {
    fields.Base<TimedBuff>();
    fields.Field("msMod", &SlowDebuff::msMod);
}

}  // namespace gloam
