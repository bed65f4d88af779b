/*
 * Rewards the owner's ranged hits for distance. On activation it listens to one of two damage
 * events, chosen by damagingMode, and on deactivation it stops. Both handlers get their number
 * from Bonus; one raises the hit before mitigation, the other deals a second hit to the same
 * victim.
 */
#include "game/hero/LongShot.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "game/hero/AbilityUtility.h"
#include "game/ui/FloatingTextCSS.h"

namespace gloam {

void LongShot::OnActivated() { Listen(true); }
void LongShot::OnDeactivated() { Listen(false); }

// The event is chosen from the current damagingMode, so the mode must stay the same between
// activation and deactivation for the right handler to be removed.
void LongShot::Listen(bool listen) {
    if (damagingMode == DamagingMode::ADDITIONAL) {
        Ability::Listen(EventManager::OnCharacterTakesPremitigateDamage, &LongShot::OnPremitigateDamage, listen);
    } else {
        Ability::Listen(EventManager::OnCharacterTakesDamage, &LongShot::OnDamage, listen);
    }
}

float LongShot::Bonus(const EventParam& param, const std::shared_ptr<Damage>& dmg) const {
    Character* owner = Owner();
    // In these events the origin is the one hurt and the target is the one who attacked.
    engine::GameObject* victim = param.EventOrigin().Get();
    engine::GameObject* attacker = param.EventTarget().Get();
    if (owner == nullptr || dmg == nullptr || victim == nullptr || attacker != &owner->gameObject()) return 0.0f;
    if (dmg->AttackType != AttackType::Ranged) return 0.0f;
    const float distance = engine::Vector3::Distance(victim->transform().position(), attacker->transform().position());
    // With offset 5 and multiplier 0.1, a hit from 12 away has an excess of 7 and a bonus of 7 *
    // 10 * 0.1 = 7; at 5 or closer the bonus is 0.
    const float excess = std::max(distance - distanceRemapOffset, 0.0f);
    if (std::abs(excess) < 1e-5f) return 0.0f;
    return excess * 10.0f * distanceAsDamageMultiplier;
}

void LongShot::OnPremitigateDamage(const EventParam& param) {
    std::shared_ptr<Damage> dmg = AbilityUtility::DamageOf(param);
    if (const float bonus = Bonus(param, dmg); bonus > 0.0f) dmg->Amount += bonus;
}

void LongShot::OnDamage(const EventParam& param) {
    std::shared_ptr<Damage> dmg = AbilityUtility::DamageOf(param);
    // The second hit is also ranged and from the owner, so without this check it would earn a
    // bonus itself and the calls would recurse.
    if (dmg == nullptr || procDamageCache.contains(dmg)) return;
    const float bonus = Bonus(param, dmg);
    Character* victim = AbilityUtility::CharacterOf(param.EventOrigin().Get());
    if (bonus <= 0.0f || victim == nullptr) return;
    auto extra = std::make_shared<Damage>(bonus, false, AttackType::Ranged, engine::Ref<engine::GameObject>(&Owner()->gameObject()));
    extra->overrideFloatingTextCSS = overrideFloatingTextCSS;
    procDamageCache.insert(extra);
    victim->TakeDamage(extra, std::nullopt, 0.0f);
    procDamageCache.erase(extra);
}

void LongShot::Reflect(engine::Fields<LongShot>& fields) {
    fields.Base<CharacterAbility>();
    fields.Field("damagingMode", &LongShot::damagingMode);
    fields.Field("distanceAsDamageMultiplier", &LongShot::distanceAsDamageMultiplier);
    fields.Field("distanceRemapOffset", &LongShot::distanceRemapOffset);
    fields.Field("overrideFloatingTextCSS", &LongShot::overrideFloatingTextCSS);
}

}  // namespace gloam
