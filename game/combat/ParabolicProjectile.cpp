/*
 * Flies a lobbed shot and turns its contacts into hits. SetupUsingVelocity fills in the shot,
 * Update moves it along its arc, and OnTriggerEnter starts the subclass's ProcessHit with the
 * touched object, or with none for the ground and walls.
 */
#include "game/combat/ParabolicProjectile.h"

#include <utility>

#include "engine/assets/Reflection.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace gloam {

void ParabolicProjectile::SetupUsingVelocity(engine::Vector3 velocity, std::shared_ptr<Damage> hitVal, float gravity,
                                             float pushbackFactor, float pushbackTimeFactor, float xpGainMultiplier,
                                             Condition additionalTriggerCondition,
                                             std::shared_ptr<Attack::Tracking> trackingData,
                                             std::shared_ptr<Attack::Piercing> piercingData,
                                             std::shared_ptr<Attack::Shrapnel> shrapnelData,
                                             const ObjectsHit& untouchable) {
    dmg = std::move(hitVal);
    CurrentVelocity = velocity;
    CurrentGravity = gravity;
    PushbackForceFactor = pushbackFactor;
    PushbackTimeFactor = pushbackTimeFactor;
    XpGainMultiplier = xpGainMultiplier;
    // Set once from the launch velocity; Update does not turn the projectile along the arc.
    transform().SetRotation(engine::Quaternion::LookRotation(velocity));
    TriggerCondition = additionalTriggerCondition ? std::move(additionalTriggerCondition) : Condition(AlwaysTrue);
    // A missing option record is replaced by its Off record, so Piercing can be dereferenced below
    // without a null check.
    Piercing = piercingData ? std::move(piercingData) : Attack::Piercing::Off();
    Shrapnel = shrapnelData ? std::move(shrapnelData) : Attack::Shrapnel::Off();
    Tracking = trackingData ? std::move(trackingData) : Attack::Tracking::Off();
    PierceTargetsLeft = Piercing->MaxPiercingTargets;
    Untouchable = untouchable;
}

// Copies are pooled, so the flight time has to restart at each activation, or a reused shot would
// vanish early.
void ParabolicProjectile::OnEnable() { _lifetime = 0.0f; }

void ParabolicProjectile::Update() {
    const float deltaTime = engine::Time::deltaTime();
    // The position moves by the old velocity before gravity changes it: with an upward speed of
    // 10, gravity 10 and a 0.1 s frame, the shot rises 1 and its speed drops to 9.
    transform().SetPosition(transform().position() + CurrentVelocity * deltaTime);
    CurrentVelocity.y -= CurrentGravity * deltaTime;
    _lifetime += deltaTime;
    if (_lifetime > kMaxLifetime) gameObject().SetActive(false);
}

void ParabolicProjectile::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& touched = other.gameObject();
    if (IsUntouchable(touched)) return;
    // When TriggerCondition refuses, the contact falls through to the second layer test, so an
    // object in both masks still ends up as a hit on nothing.
    if (engine::LayerMask::Contains(affectedLayers, touched.layer()) && TriggerCondition(true)) {
        StartRoutine(ProcessHit(engine::Ref<engine::GameObject>(touched)));
        PlayCollisionParticles();
        return;
    }
    if (!engine::LayerMask::Contains(additionalCollisionLayers, touched.layer())) return;
    StartRoutine(ProcessHit(nullptr));
    PlayCollisionParticles();
}

void ParabolicProjectile::Reflect(engine::Fields<ParabolicProjectile>& fields) {
    fields.Base<Projectile>();
    fields.Field("aoeDmgMultiplier", &ParabolicProjectile::aoeDmgMultiplier);
    fields.Field("aoeRadius", &ParabolicProjectile::aoeRadius);
    fields.Field("aoePushbackTimeFactor", &ParabolicProjectile::aoePushbackTimeFactor);
    fields.Field("aoePushbackForceFactor", &ParabolicProjectile::aoePushbackForceFactor);
    fields.Field("affectedLayers", &ParabolicProjectile::affectedLayers);
    fields.Field("additionalCollisionLayers", &ParabolicProjectile::additionalCollisionLayers);
}

}  // namespace gloam
