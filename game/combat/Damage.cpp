/*
 * Builds and copies hits and works out what a hit takes off after armour. An amount of 50 with 20
 * reduced by armour gives 30; a negative reduction of 10 gives 50, not 60.
 */
#include "game/combat/Damage.h"

#include <algorithm>

namespace gloam {

Damage::Damage(float amount, bool isCrit, gloam::AttackType attackType, engine::Ref<engine::GameObject> owner,
               float armorPiercing, std::shared_ptr<ShakeCSS> shakeCss, bool triggerTakeDamageAnimation,
               std::shared_ptr<DamageScreenPulseCss> screenPulseCss, engine::Ref<Attack> srcAttack)
    : Amount(amount),
      IsCrit(isCrit),
      Owner(owner),
      AttackType(attackType),
      ArmorPiercing(armorPiercing),
      TriggerTakeDamageAnimation(triggerTakeDamageAnimation),
      ShakeCss(std::move(shakeCss)),
      ScreenPulseCss(std::move(screenPulseCss)),
      srcAttack(srcAttack) {}

// The copy starts with no armour reduction, so it needs its own mitigation even when the source
// already had it. The shake and pulse styles stay shared with the source.
Damage::Damage(const Damage& other)
    : Amount(other.Amount),
      IsCrit(other.IsCrit),
      Owner(other.Owner),
      AttackType(other.AttackType),
      ArmorPiercing(other.ArmorPiercing),
      TriggerTakeDamageAnimation(other.TriggerTakeDamageAnimation),
      ShakeCss(other.ShakeCss),
      ScreenPulseCss(other.ScreenPulseCss),
      srcAttack(other.srcAttack) {}

// A negative amount (a resistance above 100 %) takes off nothing.
float Damage::CalculatedAmount() const { return std::max(0.0f, std::min(Amount - reducedByArmor, Amount)); }

}  // namespace gloam
