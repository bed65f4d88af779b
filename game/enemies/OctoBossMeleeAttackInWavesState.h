#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/enemies/MoveState.h"
#include "game/enemies/WaveAttackSingleAttackData.h"
#include "game/foundation/EventParam.h"

namespace gloam {

class OctoBossMeleeAttack;
class WaveAttackController;

// The octopus boss's melee pattern: its swords whirl while it chases the hero or runs to set points, one
// melee attack of its controller's waves after another.
class OctoBossMeleeAttackInWavesState final : public MoveState {
public:
    OctoBossMeleeAttackInWavesState(EnemyCharacter& enemy, WaveAttackController& waveAttackController)
        : MoveState(enemy), _waveAttackController(waveAttackController) {}
    ~OctoBossMeleeAttackInWavesState() override;

    // Throws std::invalid_argument when the controller's melee component is not the boss's whirl.
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;
    void CheckMeleeFinish();
    bool AttackFinished() const;
    bool AttackOnCooldown() const;

private:
    void WaveAttackInvoked(const EventParam& param);
    void CharacterDeath(const EventParam& param);
    void Listen(bool listen);
    void ApplyMute() const;
    std::optional<engine::Vector3> Destination() const;
    static engine::Routine BladestormOutroPitch(engine::Ref<OctoBossMeleeAttack> melee);

    WaveAttackController& _waveAttackController;
    bool _timerActive = false;
    float _timer = 0.0f;
    engine::Vector3 _meleeDestination;
    const WaveAttackSingleAttackData* _currentAttackData = nullptr;
    engine::Ref<OctoBossMeleeAttack> _meleeAttack;
    bool _listening = false;
};

}  // namespace gloam
