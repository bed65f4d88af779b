#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/combat/StatModifier.h"
#include "game/foundation/ShakeCSS.h"
#include "game/hero/UserBoomerangSwordAlternateAttack.h"
#include "game/hero/UserSpecialAttack.h"

namespace gloam {

class BladestormDiscVFX;

// A channelled spin from the clip's OnWindupComplete until the hold ends: the hero is steered while it
// spins, and at every tick (faster, harder and quicker on its feet as the spin's power grows over a few
// seconds) it spends energy and hits everything around it with the active sword's damage and effect.
class UserSpecialBladestorm final : public UserSpecialAttack {
public:
    using SwordScaling = UserBoomerangSwordAlternateAttack::SwordScaling;

    float secondToMaxSpinPower = 3.0f;
    float energyPerTick = 1.0f;
    // (at no power, at full power).
    engine::Vector2 movementSpeedCap{0.0f, 0.3f};
    engine::Vector2 tickIntervalCap{1.0f, 0.7f};
    std::shared_ptr<ShakeCSS> overrideShakeCSS;
    engine::Vector2 damageScalingCap{0.5f, 0.8f};
    engine::Vector2 procChanceScalingCap{1.0f, 1.0f};
    // The last tick's multipliers.
    SwordScaling bladestormScaling;
    engine::Ref<engine::Transform> model;
    engine::Ref<BladestormDiscVFX> bladestormVFX;

    void PreAttack(AttackTargetingData data) override;
    void MidAttack() override;
    void PostAttack() override;
    void Start() override;
    void LateUpdate() override;
    bool bladestormActive() const { return bladestormActive_; }

    static int SpinSpeedFloat();
    static void Reflect(engine::Fields<UserSpecialBladestorm>& fields);

private:
    void Activate();
    void Deactivate();
    void DealTick(float damageMultiplier, float chanceMultiplier);

    std::shared_ptr<StatModifier> movementSpeedMod;
    engine::Quaternion rotation;
    float spinPowerTimer = 0.0f;
    float timer = 0.0f;
    bool bladestormActive_ = false;
    engine::Vector3 discLocalPosition;
};

}  // namespace gloam
