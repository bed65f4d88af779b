/*
 * Sets up and delivers damage over time. Configure copies the timing and builds one damage record,
 * and OnTick hands that same record to the target each time.
 */
#include "game/combat/DotDebuff.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Character.h"

namespace gloam {

void DotDebuff::Configure(const DotDebuffData& data, Character* source, Character& carrier,
                          bool triggerTakeDamageAnimation) {
    owner = source;
    target = &carrier;
    stackingType = StackingType::UNIQUE;
    duration = data.duration;
    interval = data.interval;
    // A missing source stays an empty reference, so the debuff still works without an attacker.
    engine::Ref<engine::GameObject> sourceObject = source != nullptr ? &source->gameObject() : nullptr;
    damage = std::make_shared<Damage>(data.damagePerInterval, false, AttackType::Ability, sourceObject,
                                      data.armorPiercing, nullptr, triggerTakeDamageAnimation, nullptr);
}

void DotDebuff::OnTick() {
    // The target may be destroyed while the debuff runs, so it is resolved again at each tick.
    Character* carrier = target.Get();
    if (carrier == nullptr) return;
    carrier->TakeDamage(damage, std::nullopt, HeroXpMultiplier());
}

void DotDebuff::Reflect(engine::Fields<DotDebuff>& fields) { fields.Base<TickBuff>(); }

}  // namespace gloam
