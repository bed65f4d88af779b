/*
 * Lets the base class spawn each shot, then gives it the orbital's owner and burn settings before
 * handing it back.
 */
#include "game/hero/FieryBombardmentOrbital.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserParabolicProjectile.h"

namespace gloam {

ParabolicProjectile* FieryBombardmentOrbital::SpawnProjectile(engine::Vector3 position) {
    ParabolicProjectile* shot = BombardmentOrbital::SpawnProjectile(position);
    // The cast yields null for a missing shot or one of another type, which is then returned
    // unchanged and without a burn.
    if (auto* heroShot = dynamic_cast<UserParabolicProjectile*>(shot)) {
        heroShot->owner = owner.Get();
        heroShot->hasDebuff = true;
        heroShot->dotDebuffData = burnData;
        heroShot->dotDebuffVfx = burnDebuffVfx;
    }
    return shot;
}

void FieryBombardmentOrbital::Reflect(engine::Fields<FieryBombardmentOrbital>& fields) {
    fields.Base<BombardmentOrbital>();
    fields.Field("burnData", &FieryBombardmentOrbital::burnData);
    fields.Field("burnDebuffVfx", &FieryBombardmentOrbital::burnDebuffVfx);
}

}  // namespace gloam
