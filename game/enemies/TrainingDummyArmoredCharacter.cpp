/*
 * Exposes the plain dummy's fields unchanged, so the armoured one is tuned through them.
 */
#include "game/enemies/TrainingDummyArmoredCharacter.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void TrainingDummyArmoredCharacter::Reflect(engine::Fields<TrainingDummyArmoredCharacter>& fields) {
    fields.Base<TrainingDummyCharacter>();
}

}  // namespace gloam
