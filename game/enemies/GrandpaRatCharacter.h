#pragma once

#include "engine/animation/Animator.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

// A large rat with a gun. Armed, it stands its ground, shoots, knocks a close hero away with a short charge,
// calls reinforcements through a spawner and fires a frenzy, each special move on its own drawn cooldown. Once
// a hit leaves it below a share of its hit points the gun breaks for good: it pauses, then hunts the hero and
// charges over a doubled range; a charge that misses leaves it stunned.
class GrandpaRatCharacter final : public EnemyCharacter {
public:
    static constexpr int GunBroken = engine::Animator::StringToHash("GunBroken");

    float takeDamageDuration = 0.3f;
    float hpPercentageForGunBreak = 50.0f;
    float chargeSpeed = 300.0f;
    float chargeAcceleration = 100.0f;
    float maxChargeUnits = 6.0f;
    float chargeDelay = 0.2f;
    bool stopOnPlayerHit = true;
    bool invulnerableDuringCharge = false;
    // The object of the in-world spawner the rat call switches on.
    engine::Ref<engine::GameObject> spawner;
    int ratCallMinCooldown = 0;
    int ratCallMaxCooldown = 0;
    int frenzyMinCooldown = 0;
    int frenzyMaxCooldown = 0;
    float chargeSpeedGunBroken = 300.0f;
    float chargeAccelerationGunBroken = 100.0f;
    float maxChargeUnitsGunBroken = 6.0f;
    float chargeDelayGunBroken = 0.2f;
    bool stopOnPlayerHitGunBroken = true;
    bool invulnerableDuringChargeGunBroken = false;
    float stayAfterSuccessfulCharge = 0.5f;
    float stunDuration = 1.0f;
    float moveRange = 5.0f;
    float chargeRangeMultiplier = 2.0f;

    float RangedAttackRange() const { return _rangedAttackRange; }
    float ChargeRange() const { return _gunBroken ? _chargeRange * chargeRangeMultiplier : _chargeRange; }
    bool IsGunBroken() const { return _gunBroken; }
    // Whether the rat call has a spawner to switch on.
    bool HasSpawner() const;
    void TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier) override;
    void Update() override;

    static void Reflect(engine::Fields<GrandpaRatCharacter>& fields);

protected:
    void SetupStateMachine() override;
    void HookToOtherEnemyEvents() override;
    void UnhookOtherEnemyEvents() override;

private:
    void SpawnDone(const EventParam& param);
    void FrenzyAttackDone(const EventParam& param);

    float _rangedAttackRange = 0.0f;
    float _chargeRange = 0.0f;
    bool _gunBroken = false;
    float _ratCallTimer = 0.0f;
    float _ratCallCooldown = 0.0f;
    float _frenzyTimer = 0.0f;
    float _frenzyCooldown = 0.0f;
};

}  // namespace gloam
