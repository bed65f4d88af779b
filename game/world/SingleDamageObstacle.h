#pragma once

#include "engine/assets/Fields.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/world/DamageObstacle.h"

namespace gloam {

// Hurts once per touch. Its cooldown is the hazard's own: while it runs nobody is hurt by a new touch.
class SingleDamageObstacle : public DamageObstacle {
public:
    AudioClipPlayer::Clip onHitSFX;
    float cooldown = 0.0f;

    bool onCooldown() const { return onCooldown_; }
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::Fields<SingleDamageObstacle>& fields);

private:
    bool onCooldown_ = false;
};

}  // namespace gloam
