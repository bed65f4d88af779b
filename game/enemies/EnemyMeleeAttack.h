#pragma once

#include <array>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemies/EnemyAttack.h"

namespace gloam {

// A swing that hits the hero inside a box in front of the enemy.
class EnemyMeleeAttack : public EnemyAttack {
public:
    float meleeRange = 0.0f;
    engine::Ref<engine::GameObject> meleeParticlesPrefab;
    float meleeWidth = 0.0f;
    int meleeMask = 0;

    using Attack::PerformAttack;
    void PerformAttack() override;
    virtual void CheckMeleeHit(const std::shared_ptr<Damage>& dmg);
    // The colliders of the last query.
    std::span<const engine::Ref<engine::Collider>> Hits() const { return {hits_.data(), hitCount_}; }

    static void Reflect(engine::Fields<EnemyMeleeAttack>& fields);

protected:
    // One hit on the hero's collider, unless the hero evades; the knockback points from `from`.
    void HitHero(engine::Collider& collider, engine::Vector3 from, const std::shared_ptr<Damage>& dmg);
    // The hit itself, once the evasion roll has been passed.
    void Strike(PlayerCharacter& hero, engine::Vector3 from, const std::shared_ptr<Damage>& dmg);
    void HitAllHeroes(engine::Vector3 from, const std::shared_ptr<Damage>& dmg);

    static constexpr std::size_t kMaxHits = 32;
    std::array<engine::Ref<engine::Collider>, kMaxHits> hits_;
    std::size_t hitCount_ = 0;
};

}  // namespace gloam
