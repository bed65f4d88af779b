/*
 * Launches a single pooled rocket along an arc. Launch turns a height and an air time into a
 * velocity and a gravity and hands both to the projectile; FireProjectile supplies the maxHeight
 * and maxTime fields, and activates the copy only after that.
 */
#include "game/hero/UserRangedAttackRocket.h"

#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "game/combat/ParabolicProjectile.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

ParabolicProjectile& UserRangedAttackRocket::RocketOf(engine::GameObject& copy) {
    auto* rocket = copy.GetComponent<ParabolicProjectile>();
    if (rocket == nullptr) throw std::invalid_argument(copy.DebugName() + " is a rocket without a lobbed projectile");
    return *rocket;
}

void UserRangedAttackRocket::Launch(ParabolicProjectile& rocket, const ShotOptions& options, float height,
                                    float airTime, float angleOffset) {
    PlayerCharacter* hero = Character();
    const engine::Transform& body = hero != nullptr ? hero->transform() : transform();
    const engine::Transform* fire = hero != nullptr ? hero->FirePosition() : nullptr;
    // The arc starts at the hero's fire point as it is now; the FirePosition stored by
    // PerformAttack serves when there is no hero or no fire point.
    const engine::Vector3 from = fire != nullptr ? fire->position() : FirePosition;
    // Holding the shared_ptr in a local keeps the focus alive while the raw pointer is passed
    // below.
    const std::shared_ptr<TargetingModuleBase::Focus> focus = HeroFocus();
    // Filled in by CalculateParabole. It belongs with the returned velocity, so both must reach
    // the rocket together.
    float gravity = 0.0f;
    const engine::Vector3 velocity = CalculateParabole(from, body.forward(), body.position(), height, airTime,
                                                       GetMaxRange(), gravity, focus.get(), angleOffset);
    rocket.SetupUsingVelocity(velocity, GetDamage(), gravity, GetPushbackForceFactor(), GetPushbackTimeFactor(),
                              XpGainModifier(), nullptr, options.tracking, options.piercing, options.shrapnel, {});
    RouteHits(rocket);
}

void UserRangedAttackRocket::FireProjectile() {
    engine::GameObject& copy = PooledProjectile("Not enough player rockets pooled!");
    ParabolicProjectile& rocket = RocketOf(copy);
    copy.transform().SetPosition(FirePosition);
    Launch(rocket, BuildOptions(false), maxHeight, maxTime, 0.0f);
    copy.SetActive(true);
    SpawnMuzzle();
}

void UserRangedAttackRocket::Reflect(engine::Fields<UserRangedAttackRocket>& fields) {
    fields.Base<UserRangedAttack>();
    fields.Field("maxHeight", &UserRangedAttackRocket::maxHeight);
    fields.Field("maxTime", &UserRangedAttackRocket::maxTime);
}

}  // namespace gloam
