#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/hero/UserAttack.h"

namespace gloam {

// The base of the alternate slot's weapons (hookshot, boomerang sword, shotgun, lobbed shots): each costs
// energy, fires on the clip's OnAlternate, and may run as the automatic extra attack of an ability.
class UserAlternateAttack : public UserAttack {
public:
    float staminaNeeded = 20.0f;
    // Declared for auto-alternate use; nothing reads it.
    bool availableForAutoAlternate = false;

    float EnergyNeeded() override { return staminaNeeded; }
    void PreAttack(AttackTargetingData data) override;
    void PostAttack() override;
    // The clip's OnAlternate: the shot at the target object, the target's position or ahead, then the
    // completion.
    void ConfirmAttack() override;
    using Attack::PerformAttack;
    // The kinds fire the same way whatever they are aimed at.
    void PerformAttack(engine::Ref<engine::GameObject> target) override;
    void PerformAttack(engine::Vector3 targetPosition) override;

    static int AlternateAttackBool();
    static int AutoAlternateBool();
    static int AlternateIdInteger();
    static void Reflect(engine::Fields<UserAlternateAttack>& fields);

protected:
    UserAlternateAttack() { attackType = AttackType::Alternate; }

    bool IsAutoAlternate() const { return TargetingData.isAutoAlternate; }
    // Spends the cost from the hero's energy; false when short.
    bool SpendStamina();
};

}  // namespace gloam
