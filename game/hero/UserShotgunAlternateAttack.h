#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/Projectile.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/hero/UserAlternateAttack.h"

namespace gloam {

// A blast of pooled pellets, helped toward the focus when it lies within a few degrees of the hero's
// forward; without energy it only puffs bubbles. As an automatic extra attack it costs nothing.
class UserShotgunAlternateAttack final : public UserAlternateAttack {
public:
    using HitEffect = std::function<void(const Projectile::ObjectsHit&, const std::shared_ptr<Damage>&)>;

    int shotGunBulletCount = 5;
    engine::Ref<engine::GameObject> shotgunParticlePrefab;
    engine::Ref<engine::Transform> shotgunParticlePosition;
    engine::Ref<engine::GameObject> shotgunBubblesParticlePrefab;
    // Degrees of aim help.
    float allowedAngleOffset = 5.0f;
    std::vector<AudioClipPlayer::Clip> onBubblesSFX;
    engine::Ref<engine::GameObject> projectilePrefab;
    engine::Vector3 _firePosition;
    // Called for every pellet hit that deals damage, in key order; upgrades add theirs under their title.
    std::map<std::string, HitEffect> AdditionalHitEffects;

    using UserAlternateAttack::PerformAttack;
    void PerformAttack() override;
    void InvokeAdditionalEffects(const Projectile::ObjectsHit& objectsHit, const std::shared_ptr<Damage>& dmg);
    bool SkipIfNoResources() override { return false; }

    static void Reflect(engine::Fields<UserShotgunAlternateAttack>& fields);

private:
    void Puff();
    void Blast();
    engine::Vector3 PelletDirection();
};

}  // namespace gloam
