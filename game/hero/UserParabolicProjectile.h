#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "game/combat/DotDebuffData.h"
#include "game/combat/ParabolicProjectile.h"
#include "game/foundation/AudioClipPlayer.h"

namespace gloam {

class Character;

// The hero's lobbed shot (rockets, volleys, bombardment): area damage around the impact, full on the object
// it touched, optional damage over time, shrapnel, piercing and homing on its target for the whole flight.
// Every enemy and breakable object in the blast gets its own copy of the record, and a unit with several
// colliders is hit once.
class UserParabolicProjectile final : public ParabolicProjectile {
public:
    std::vector<AudioClipPlayer::Clip> onImpactSFX;
    bool hasDebuff = false;
    DotDebuffData dotDebuffData;
    engine::Ref<engine::GameObject> dotDebuffVfx;
    // The owner of the damage over time.
    engine::Ref<Character> owner;

    // Most colliders one blast looks at.
    static constexpr int kBlastBuffer = 50;

    void SetupAoeParameters(float radius, float dmgMultiplier, float pushbackForceMult, float pushbackTimeMult);

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::Fields<UserParabolicProjectile>& fields);

protected:
    engine::Routine ProcessHit(engine::Ref<engine::GameObject> directHitObject) override;

private:
    void ApplyHitEffect(Character& enemy);
    void ShrapnelProjectile(engine::GameObject* newSource);
    // Deals the blast; returns the amount dealt to enemies.
    float Blast(engine::GameObject* directHitObject, ObjectsHit& hitList);
};

}  // namespace gloam
