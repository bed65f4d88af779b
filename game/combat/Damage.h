#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/AttackType.h"

namespace gloam {

class Attack;
class DamageScreenPulseCss;
class FloatingTextCSS;
class ShakeCSS;

// One hit, from the attack that builds it through the damage pipeline to the listeners of the damage
// events. Shared by reference and changed in place: mitigation writes into it and listeners read the final
// numbers from it. Code that hits several targets with one amount passes a copy per target.
class Damage {
public:
    explicit Damage(float amount, bool isCrit = false, gloam::AttackType attackType = gloam::AttackType::None,
                    engine::Ref<engine::GameObject> owner = {}, float armorPiercing = 0.0f,
                    std::shared_ptr<ShakeCSS> shakeCss = nullptr, bool triggerTakeDamageAnimation = true,
                    std::shared_ptr<DamageScreenPulseCss> screenPulseCss = nullptr, engine::Ref<Attack> srcAttack = {});
    // Everything but the mitigation result and the floating-text override.
    Damage(const Damage& other);
    Damage& operator=(const Damage&) = delete;

    float Amount;
    bool IsCrit;
    engine::Ref<engine::GameObject> Owner;
    gloam::AttackType AttackType;
    // 0 to 1: the share of the target's armour that is ignored.
    float ArmorPiercing;
    bool TriggerTakeDamageAnimation;
    // How much armour takes off; set by mitigation.
    float reducedByArmor = 0.0f;
    std::shared_ptr<ShakeCSS> ShakeCss;
    std::shared_ptr<DamageScreenPulseCss> ScreenPulseCss;
    std::shared_ptr<FloatingTextCSS> overrideFloatingTextCSS;
    // Hears back from the pipeline; may be none.
    engine::Ref<Attack> srcAttack;

    // What the hit takes off: the amount less armour, never below 0 nor above the amount.
    float CalculatedAmount() const;
    void ApplyArmorReduction(float armorPoints) { reducedByArmor = (1.0f - ArmorPiercing) * armorPoints; }

    explicit operator float() const { return Amount; }
};

}  // namespace gloam
