#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/combat/Projectile.h"

namespace gloam {

// A lobbed shot on a ballistic arc: it integrates its velocity and gravity every frame and hands a contact
// to its kind's hit routine, which also ends the flight.
class ParabolicProjectile : public Projectile {
public:
    // Asked with whether the touched object exists.
    using Condition = std::function<bool(bool)>;

    // The area effect around the impact; each kind decides how it uses them.
    float aoeDmgMultiplier = 0.5f;
    float aoeRadius = 4.0f;
    float aoePushbackTimeFactor = 0.2f;
    float aoePushbackForceFactor = 0.2f;
    // Layers whose objects are hit.
    int affectedLayers = 0;
    // Layers (the ground, walls) that end the flight with a hit on nothing.
    int additionalCollisionLayers = 0;

    engine::Vector3 CurrentVelocity;
    float CurrentGravity = 0.0f;
    Condition TriggerCondition = AlwaysTrue;

    // Option records may be none; an additionalTriggerCondition of none always says yes.
    virtual void SetupUsingVelocity(engine::Vector3 velocity, std::shared_ptr<Damage> hitVal, float gravity,
                                    float pushbackFactor, float pushbackTimeFactor, float xpGainMultiplier,
                                    Condition additionalTriggerCondition, std::shared_ptr<Attack::Tracking> trackingData,
                                    std::shared_ptr<Attack::Piercing> piercingData,
                                    std::shared_ptr<Attack::Shrapnel> shrapnelData, const ObjectsHit& untouchable);
    float GetAoeRadius() const { return aoeRadius; }
    float lifetime() const { return _lifetime; }

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::Fields<ParabolicProjectile>& fields);

protected:
    ParabolicProjectile() = default;

    // The kind's hit, run as a routine on the projectile; `directHitObject` is none on a hit of the ground.
    virtual engine::Routine ProcessHit(engine::Ref<engine::GameObject> directHitObject) = 0;
    static bool AlwaysTrue(bool) { return true; }

    // Seconds a velocity-based shot flies before it deactivates itself.
    static constexpr float kMaxLifetime = 10.0f;
    float _lifetime = 0.0f;
};

}  // namespace gloam
