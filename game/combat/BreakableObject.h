#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/combat/ConstantCharacterStat.h"
#include "game/combat/Damage.h"
#include "game/combat/PointsWithUIStat.h"
#include "game/foundation/AudioClipPlayer.h"

namespace gloam {

// A prop the hero can smash: hit points and armour, none of a character's other machinery. Hits are never
// refused; it breaks once, with an animation, its drop and a sound, and disappears 2 s later. Breakables live on
// layer 13 (CombatUtility::BreakablesLayer) with the tag "BreakableObstacles".
class BreakableObject : public engine::Behaviour {
public:
    enum class TargetableBy { MeleeOnly = 0, RangedAndMelee = 1 };

    static constexpr float kDestroyDelay = 2.0f;

    PointsWithUIStat hitPoints;
    ConstantCharacterStat armorPoints;
    // Read by the hero's targeting.
    bool TargetableByPlayer = true;
    TargetableBy targetableBy = TargetableBy::MeleeOnly;
    std::vector<AudioClipPlayer::Clip> onBreakSFX;

    bool IsBroken() const { return isBroken_; }
    // The obstacle's height, or 1 without one; set before the first frame.
    float ObjectHeight() const { return objectHeight_; }
    // The aim height for targeting: the obstacle's height, ObjectHeight without one.
    float GetHeight() const;

    // Armour, then hit points; breaks the object when they reach 0, and shakes the camera with the
    // record's style. Throws std::invalid_argument for none.
    void TakeDamage(const std::shared_ptr<Damage>& dmg);
    // Does nothing once broken.
    void Break();

    void Start() override;

    static int BreakTrigger();
    static void Reflect(engine::Fields<BreakableObject>& fields);

private:
    void Raise(std::string_view eventName);

    bool isBroken_ = false;
    float objectHeight_ = 1.0f;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::NavMeshObstacle> obstacle_;
    engine::Ref<engine::Collider> collider_;
};

inline engine::EnumDescription<BreakableObject::TargetableBy> ReflectEnum(BreakableObject::TargetableBy) {
    return {"TargetableBy",
            {{"MeleeOnly", BreakableObject::TargetableBy::MeleeOnly},
             {"RangedAndMelee", BreakableObject::TargetableBy::RangedAndMelee}}};
}

}  // namespace gloam
