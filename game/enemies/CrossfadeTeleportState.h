#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/enemies/TeleportState.h"
#include "game/foundation/EventParam.h"

namespace gloam {

// Dissolves out, moves, dissolves back in; invulnerable from a delay after entry until the fade-in ends.
// Both routines run on the shared host and stop on exit or once the enemy is dead.
class CrossfadeTeleportState final : public TeleportState {
public:
    CrossfadeTeleportState(EnemyCharacter& enemy, TransformGenerator newPositionGenerator, float crossfadeDuration,
                           float invulnerableDurationThreshold, std::vector<std::shared_ptr<engine::Material>> materials);
    // A machine destroyed with its enemy mid-teleport never exits the state: the death handler goes with it.
    ~CrossfadeTeleportState() override;

    void OnEnter() override;
    void Tick() override {}
    void OnExit() override;

private:
    static engine::Routine Crossfade(CrossfadeTeleportState* self, engine::Ref<EnemyCharacter> enemy);
    static engine::Routine BecomeInvulnerable(CrossfadeTeleportState* self, engine::Ref<EnemyCharacter> enemy, float delay);
    void SetDissolve(float value);
    void StopRoutines();
    void OnCharacterDeath(const EventParam& param);

    float _crossfadeDuration;
    float _invulnerableDurationThreshold;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    engine::RoutineHandle crossfadeRoutine_;
    engine::RoutineHandle invulnerableRoutine_;
    bool madeInvulnerable_ = false;
};

}  // namespace gloam
