#pragma once

#include "engine/assets/Fields.h"
#include "game/world/DamageObstacle.h"

namespace gloam {

// A touch starts its animation ("Trigger"); the clip's OnActivate then hurts everything within the radius.
class AnimatedDamageObstacle final : public DamageObstacle {
public:
    float aoeRadius = 2.0f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The clip's strike.
    void Strike();

    static void Reflect(engine::Fields<AnimatedDamageObstacle>& fields);
};

}  // namespace gloam
