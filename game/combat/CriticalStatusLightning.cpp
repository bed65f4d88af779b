/*
 * Rolls the orb chance on each call and hands a successful roll to ZapDebuff with the shared data.
 */
#include "game/combat/CriticalStatusLightning.h"

#include "engine/core/Random.h"
#include "game/combat/Character.h"
#include "game/combat/ZapDebuff.h"

namespace gloam {

CriticalStatusLightning::CriticalStatusLightning(Character& hero, const std::string& zapOrbPath)
    : CriticalStatusEffect(hero), zapOrbVfx(LoadTemplate(zapOrbPath)) {}

void CriticalStatusLightning::ApplyEffect(Character& enemy) {
    // With a chance of 0.3, a roll of 0.5 ends here and 0.1 applies the orb.
    if (engine::Random::value() > zapData->chanceToApplyOrb) return;
    ZapDebuff::Apply("CriticalStatusLightningZap", owner.Get(), enemy, zapData, zapOrbVfx);
}

}  // namespace gloam
