#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/EaseCSS.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

// Brings the hero back with most of its hit points, pushes the enemies around it away and protects it for
// a few seconds.
class ReviveAbility final : public PlayerCharacterAbility {
public:
    float percentageOfHitPointsRestored = 0.75f;
    std::shared_ptr<EaseCSS> freezeFrameCSS;
    float aoeRadius = 10.0f;
    float pushbackForceFactor = 3.0f;
    float pushbackTimeFactor = 8.0f;
    engine::Ref<engine::GameObject> reviveAoEVFX;
    float invulnerabilityDuration = 3.0f;

    void Revive();

    static void Reflect(engine::Fields<ReviveAbility>& fields);

private:
    static engine::Routine ReviveRoutine(engine::Ref<ReviveAbility> self);
    void BringBack(PlayerCharacter& hero);
    void PlayFreezeFrame();
};

}  // namespace gloam
