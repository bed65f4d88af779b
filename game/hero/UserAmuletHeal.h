#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/UserSpecialAttack.h"

namespace gloam {

// A channelled heal: from the clip's OnAmuletActivate until the hold ends, every tick spends energy and heals
// the hero; it ends by itself when energy runs out or the hero is whole again.
class UserAmuletHeal final : public UserSpecialAttack {
public:
    float tickTime = 0.2f;
    // The heal is a share of the maximum hit points rather than a number of them.
    bool percentageHeal = false;
    float healPerTick = 10.0f;
    float staminaPerTick = 1.0f;
    // Set for the rest of the scene in an act that does without the heal.
    bool disarmed = false;

    void PreAttack(AttackTargetingData data) override;
    void MidAttack() override;
    void PostAttack() override;
    // Also needs the hero to be hurt, and the heal not to be disarmed.
    bool HasResources() override;
    bool abilityOn() const { return _abilityOn; }

    static void Reflect(engine::Fields<UserAmuletHeal>& fields);

private:
    void Activate();
    void Deactivate();

    float _timer = 0.0f;
    bool _abilityOn = false;
};

}  // namespace gloam
