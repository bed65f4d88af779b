#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/combat/AttackTypeResistanceData.h"
#include "game/combat/Damage.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/EventHandler.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/IShieldBar.h"

namespace gloam {

// An enemy's break gauge. While it is above 0 every hit is scaled a second time by the shield's own
// resistances and drains the gauge by the result; the gauge absorbs nothing. An empty gauge lets the
// enemy's stun state break and later refill it.
class Shield : public engine::Behaviour {
public:
    SerializableInterface<IShieldBar> shieldBar;
    std::shared_ptr<AttackTypeResistanceData> resistanceTable;
    int shieldMaxAmount = 100;
    // Percent of the full gauge restored after a break.
    float shieldRefillPercentage = 0.0f;
    float stunDuration = 2.0f;
    // Seconds the shield shows after a hit and after the hero focused this enemy.
    float maxShieldUpDurationAfterHit = 1.0f;
    float maxShieldUpDurationAfterFocus = 1.0f;
    bool shieldUpOnFocus = true;
    std::vector<AudioClipPlayer::Clip> onHitSFX;

    float ShieldAmount() const { return shieldAmount_; }
    bool ShowShieldUp() const { return showShieldUp_; }

    // Also sets the bar's fill.
    void SetShieldAmount(float amount);
    // Scales `dmg` in place by the shield's resistances and drains the gauge by the result.
    const std::shared_ptr<Damage>& TakeShieldDamage(const std::shared_ptr<Damage>& dmg);
    // Refills to shieldRefillPercentage of the full gauge and plays the bar's show animation.
    void RefillShield();
    void ShieldBreak(bool broken);
    float ShieldBreakStunDuration() const { return stunDuration; }
    // Hears EnemyFocused: focused while the hero's focus is this object.
    void CharacterFocused(const EventParam& param);

    // Throws engine::MissingReferenceError without a bar: the gauge then stays empty and hits pass by.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<Shield>& fields);

private:
    static constexpr int kHitSoundsPerFrame = 2;
    static constexpr float kHitSoundVolume = 0.4f;

    IShieldBar* Bar() { return shieldBar.type(); }
    EventHandler FocusHandler() { return EventHandler::Bind(*this, &Shield::CharacterFocused); }

    float shieldAmount_ = 0.0f;
    bool showShieldUp_ = false;
    float _timeSinceLastDamageTaken = 0.0f;
    float _timeSinceLastFocused = 0.0f;
    bool _focused = false;
    bool _hit = false;
    bool _shieldBroken = false;
    int _currentFrameHitCounter = 0;
    bool listening_ = false;
};

}  // namespace gloam
