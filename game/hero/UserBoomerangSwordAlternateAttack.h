#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/foundation/ShakeCSS.h"
#include "game/hero/UserAlternateAttack.h"

namespace gloam {

// Throws the hero's sword: it flies to the focus (or ahead, short of walls), spins there dealing damage at
// intervals, may bounce on to further enemies or breakable objects, and flies back to the hero's hand,
// hitting everything on its way with the active sword's damage and extra effect. The swords are disarmed
// while it is away. Its motion follows each frame's own time, so it is the same at any frame rate, and the
// return ends exactly where the sword was held.
class UserBoomerangSwordAlternateAttack final : public UserAlternateAttack {
public:
    struct SwordScaling {
        float damageMultiplier = 1.0f;
        float chanceMultiplier = 1.0f;

        SwordScaling() = default;
        SwordScaling(float damageMultiplier, float chanceMultiplier)
            : damageMultiplier(damageMultiplier), chanceMultiplier(chanceMultiplier) {}
        static void Reflect(engine::Fields<SwordScaling>& fields);
    };

    bool disarmsMeleeWhileActive = true;
    std::shared_ptr<ShakeCSS> overrideShakeCSS;
    // Diameter of the hit sphere.
    float AoE = 2.0f;
    engine::Ref<engine::Transform> defaultSword;
    engine::Ref<engine::Transform> swordHolder;
    int groundLayer = 1;
    int levelEnvironmentLayer = 0;
    float maxDistance = 9.0f;
    float throwSpeed = 22.0f;
    float returnSpeed = 15.0f;
    // Degrees per second about the up axis.
    float spinRate = -2200.0f;
    SwordScaling throwScaling;
    float dotInterval = 1.0f;
    float destinationStayDuration = 2.0f;
    SwordScaling stayScaling;
    SwordScaling returnScaling;
    int bounceCount = 0;
    // Diameter of the search for the next destination.
    float bounceAoE = 15.0f;

    using UserAlternateAttack::PerformAttack;
    void PerformAttack() override;
    // Hits every enemy and breakable object in the sword's sphere not hit since the last clearing.
    void DealDamage(SwordScaling scaling);
    // Toward the ground `maxDistance` ahead, so that the throw follows the slope.
    engine::Vector3 GetDirection();
    // The sword is out.
    bool Thrown() const { return thrown_; }

    static void Reflect(engine::Fields<UserBoomerangSwordAlternateAttack>& fields);

private:
    static engine::Routine ThrowRoutine(engine::Ref<UserBoomerangSwordAlternateAttack> self);
    static engine::Routine Flight(engine::Ref<UserBoomerangSwordAlternateAttack> self, engine::Vector3 from,
                                  engine::Vector3 to);
    static engine::Routine Return(engine::Ref<UserBoomerangSwordAlternateAttack> self);
    void Spin();
    void ClearDamaged();
    void SetSwordsDisarmed(bool disarmedNow);
    // Where the sword rests in the hand now; none when its holder's parent is gone.
    std::optional<engine::Vector3> RestPosition() const;
    void CatchSword();

    std::unordered_set<std::uint64_t> alreadyDamagedEnemies;
    std::unordered_set<std::uint64_t> alreadyDamagedBreakables;
    engine::Ref<engine::Transform> rememberedParent_;
    engine::Vector3 rememberedLocalPosition_;
    engine::Quaternion rememberedLocalRotation_;
    engine::Vector3 rememberedLocalScale_ = engine::Vector3::one();
    engine::Ref<engine::GameObject> destinationEnemy_;
    engine::Ref<engine::GameObject> destinationBreakable_;
    bool thrown_ = false;
};

}  // namespace gloam
