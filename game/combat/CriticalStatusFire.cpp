/*
 * Rolls the burn chance on each call and hands a successful roll to BurnDebuff.
 */
#include "game/combat/CriticalStatusFire.h"

#include "engine/core/Random.h"
#include "game/combat/BurnDebuff.h"
#include "game/combat/Character.h"

namespace gloam {

CriticalStatusFire::CriticalStatusFire(Character& hero, const std::string& vfxPath)
    : CriticalStatusEffect(hero), burnVfx(LoadTemplate(vfxPath)) {}

void CriticalStatusFire::ApplyEffect(Character& enemy) {
    // With a chance of 0.25, a roll of 0.4 ends here and 0.2 burns.
    if (engine::Random::value() > burnData.chanceToApply) return;
    BurnDebuff::Apply("CriticalStatusFireBurn", owner.Get(), enemy, burnData, burnVfx, true);
}

}  // namespace gloam
