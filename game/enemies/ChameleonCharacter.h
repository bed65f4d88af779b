#pragma once

#include <vector>

#include "game/enemies/EnemyCharacter.h"

namespace gloam {

class ChameleonTeleportLocator;

// Never walks: it stands on one of its teleport points, swings once at a hero in reach, lobs a shot at a hero
// in sight within range, and otherwise fades to another free point, one facing the hero within range when
// there is one. Every flinch ends in a teleport to a random free point.
class ChameleonCharacter final : public EnemyCharacter {
public:
    float takeDamageDuration = 0.5f;
    std::vector<engine::Ref<ChameleonTeleportLocator>> possiblePositions;
    float teleportDuration = 1.0f;
    float invulnerableDuration = 0.5f;
    float postRangedAttackWaitDuration = 0.5f;
    float preRandomChangePositionWaitDuration = 0.5f;
    float preTargetChangePositionWaitDuration = 0.5f;
    engine::Ref<engine::GameObject> model;
    float angleOfAttack = 0.0f;
    engine::Ref<ChameleonTeleportLocator> currentLocator;

    float MeleeAttackRange() const { return _meleeAttackRange; }
    float RangedAttackRange() const { return _rangedAttackRange; }
    // Whether the hero lies within angleOfAttack of the transform's forward.
    bool IsInSight(const engine::Transform& lookFrom) const;
    ChameleonTeleportLocator* GetPotentialAgressiveTeleportLocator() const;
    ChameleonTeleportLocator* GetPotentialRandomTeleportLocator() const;
    // Claim a drawn point and give where to stand on it, or none.
    engine::Transform* GetAgressiveTeleportTransform();
    engine::Transform* GetRandomTeleportTransform();
    void AdditionalSetup(const std::vector<engine::Ref<engine::GameObject>>& objects) override;
    void TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier) override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<ChameleonCharacter>& fields);

protected:
    void SetupStateMachine() override;
    void PostStart() override;

private:
    template <class Keep>
    ChameleonTeleportLocator* DrawLocator(Keep keep) const;
    engine::Transform* Claim(ChameleonTeleportLocator* drawn);
    void ReleaseLocator();

    float _meleeAttackRange = 0.0f;
    float _rangedAttackRange = 0.0f;
};

}  // namespace gloam
