#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/AttackType.h"
#include "game/combat/Damage.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/ShakeCSS.h"

namespace gloam {

class Character;
class CharacterStat;
// One attack of a boss wave; the boss waves define it.
class WaveAttackSingleAttackData;

// The base of every attack: the hero's weapons, the enemies' attack components and the ally's attack. It
// builds the attack's Damage records, reports its knockback factors and hears back from the damage
// pipeline. Each kind overrides the PerformAttack forms it supports (with `using Attack::PerformAttack;`
// so the others stay visible); the base's forms throw std::logic_error, as calling an unsupported one is a
// programming error.
class Attack : public engine::Behaviour {
public:
    // What a fired projectile may do; a shooter builds these per shot.
    struct Piercing {
        bool Enabled = false;
        // How many hits the projectile survives.
        int MaxPiercingTargets = 0;

        Piercing() = default;
        Piercing(bool enabled, int maxPiercingTargets) : Enabled(enabled), MaxPiercingTargets(maxPiercingTargets) {}
        static std::shared_ptr<Piercing> Off() { return std::make_shared<Piercing>(false, 0); }
        static std::shared_ptr<Piercing> On(int numberOfPierces) { return std::make_shared<Piercing>(true, numberOfPierces); }
        static void Reflect(engine::Fields<Piercing>& fields);
    };

    struct Ricochet {
        bool Enabled = false;
        // 0 to 1.
        float chance = 0.5f;
        int count = 1;
        float radius = 10.0f;

        Ricochet() = default;
        Ricochet(bool enabled, float chance, int count, float radius)
            : Enabled(enabled), chance(chance), count(count), radius(radius) {}
        static std::shared_ptr<Ricochet> Off() { return std::make_shared<Ricochet>(false, 0.0f, 0, 0.0f); }
        static std::shared_ptr<Ricochet> On(float chance, int count, float radius) {
            return std::make_shared<Ricochet>(true, chance, count, radius);
        }
        static void Reflect(engine::Fields<Ricochet>& fields);
    };

    struct Shrapnel {
        bool Enabled = false;
        // Seconds: the spread of the pieces' launch delays.
        float MaxTimeOffset = 0.0f;

        Shrapnel() = default;
        Shrapnel(bool enabled, float maxTimeOffset) : Enabled(enabled), MaxTimeOffset(maxTimeOffset) {}
        static std::shared_ptr<Shrapnel> Off() { return std::make_shared<Shrapnel>(false, 0.0f); }
        static std::shared_ptr<Shrapnel> On(float maxTimeOffset) { return std::make_shared<Shrapnel>(true, maxTimeOffset); }
        static void Reflect(engine::Fields<Shrapnel>& fields);
    };

    struct Tracking {
        bool Enabled = false;
        // Degrees per frame.
        float MaxTrackingAngle = 0.0f;
        // Seconds.
        float MaxTrackingTime = 0.0f;
        engine::Ref<engine::Transform> TrackingTarget;

        Tracking() = default;
        Tracking(bool enabled, float maxTrackingAngle, float maxTrackingTime, engine::Ref<engine::Transform> trackingTarget)
            : Enabled(enabled), MaxTrackingAngle(maxTrackingAngle), MaxTrackingTime(maxTrackingTime),
              TrackingTarget(trackingTarget) {}
        // The one disabled record of the whole game: a disabled record never steers, whatever its target.
        static const std::shared_ptr<Tracking>& Off();
        static std::shared_ptr<Tracking> On(float maxAngle, float maxTimer, engine::Ref<engine::Transform> target) {
            return std::make_shared<Tracking>(true, maxAngle, maxTimer, target);
        }
        void SwitchTrackingTarget(engine::Ref<engine::Transform> newTarget) { TrackingTarget = newTarget; }
        static void Reflect(engine::Fields<Tracking>& fields);
    };

    bool disarmed = false;
    gloam::AttackType attackType = gloam::AttackType::None;
    // Whether and how hits of this attack shake the camera.
    bool shouldShake = true;
    std::shared_ptr<ShakeCSS> shakeCSS;
    std::vector<AudioClipPlayer::Clip> onAttackSFX;
    // Knockback factors of this attack.
    float pushbackForceFactor = 1.0f;
    float pushbackTimeFactor = 1.0f;
    // 0 to 1, copied into the attack's Damage records.
    float armorPiercing = 0.0f;

    // The attack's damage stat; none in the base.
    virtual CharacterStat* damage() { return nullptr; }
    virtual void PerformAttack();
    virtual void PerformAttack(engine::Ref<engine::GameObject> target);
    virtual void PerformAttack(engine::Vector3 targetPosition);
    virtual void PerformAttack(const WaveAttackSingleAttackData& attackSingleAttackData);
    // A fresh record for one hit.
    virtual std::shared_ptr<Damage> GetDamage() = 0;
    virtual float GetPushbackForceFactor() { return pushbackForceFactor; }
    virtual float GetPushbackTimeFactor() { return pushbackTimeFactor; }
    // The pipeline calls these for records whose srcAttack is this attack: before mitigation, and after
    // the hit points were lowered.
    virtual void OnAttackDealsPremitigateDamage(Character& /*target*/, const std::shared_ptr<Damage>& /*dmg*/) {}
    virtual void OnAttackDealsDamage(Character& /*target*/, const std::shared_ptr<Damage>& /*dmg*/) {}

    static void Reflect(engine::Fields<Attack>& fields);

protected:
    Attack() = default;

private:
    [[noreturn]] void Unsupported(const char* form) const;
};

}  // namespace gloam
