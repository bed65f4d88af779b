/*
 * Registers the tuning values shared by the rats with the engine's reflection, on top of those of
 * the enemy base.
 */
#include "game/enemies/RatCharacter.h"

#include "engine/assets/Reflection.h"

namespace gloam {

// Each string repeats its member's name; a tuning value added to the class needs its own line here
// to be reflected.
void RatCharacter::Reflect(engine::Fields<RatCharacter>& fields) {
    fields.Base<EnemyCharacter>();
    fields.Field("stayTime", &RatCharacter::stayTime);
    fields.Field("moveForwardAngle", &RatCharacter::moveForwardAngle);
    fields.Field("moveForwardMinDistance", &RatCharacter::moveForwardMinDistance);
    fields.Field("moveForwardMaxDistance", &RatCharacter::moveForwardMaxDistance);
    fields.Field("numberOfPointsGenerated", &RatCharacter::numberOfPointsGenerated);
    fields.Field("moveTowardsTimer", &RatCharacter::moveTowardsTimer);
    fields.Field("takeDamageDuration", &RatCharacter::takeDamageDuration);
    fields.Field("attackRange", &RatCharacter::attackRange);
}

}  // namespace gloam
