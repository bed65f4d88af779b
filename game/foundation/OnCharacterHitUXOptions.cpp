/*
 * Registers the two feedback switches by name, so each kind of fighter can have its own choice in
 * stored data.
 */
#include "game/foundation/OnCharacterHitUXOptions.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void OnCharacterHitUXOptions::Reflect(engine::Fields<OnCharacterHitUXOptions>& fields) {
    fields.Field("showFloatingText", &OnCharacterHitUXOptions::showFloatingText);
    fields.Field("freezeFrameOnCrit", &OnCharacterHitUXOptions::freezeFrameOnCrit);
}

}  // namespace gloam
