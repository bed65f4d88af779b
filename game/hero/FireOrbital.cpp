/*
 * Rolls a chance on each enemy hit and, when it succeeds, applies a burn named after the orbital's
 * object.
 */
#include "game/hero/FireOrbital.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "game/combat/BurnDebuff.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void FireOrbital::OnHitEnemy(Character& enemy) {
    // With a chance of 0.25, a draw of 0.6 stops here and 0.2 goes on to burn.
    if (engine::Random::value() > burnData.chanceToApply) return;
    BurnDebuff::Apply(fmt::format("{0}Burn", gameObject().name), owner.Get(), enemy, burnData, burnVfx, false);
}

void FireOrbital::Reflect(engine::Fields<FireOrbital>& fields) {
    fields.Base<Orbital>();
    fields.Field("burnData", &FireOrbital::burnData);
    fields.Field("burnVfx", &FireOrbital::burnVfx);
}

}  // namespace gloam
