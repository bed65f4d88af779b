#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/BossCharacter.h"
#include "game/enemies/BossRestTimer.h"

namespace gloam {

class IState;
class WaveAttackController;

// The octopus boss: it turns through a gun pattern, a lobbed pattern and a melee pattern (jumping down into
// the arena, whirling its swords, walking back and jumping up), resting and roaring between them.
class OctoBossCharacter final : public BossCharacter {
public:
    float takeDamageTime = 0.5f;
    engine::Ref<WaveAttackController> gunAttackWaveController;
    engine::Ref<WaveAttackController> alternateAttackWaveController;
    // On the boss's own object: its melee wave state knows its attacks by their origin.
    engine::Ref<WaveAttackController> meleeAttackWaveController;
    float jumpDownScale = 1.0f;
    std::vector<engine::Ref<engine::Transform>> jumpDownPositions;
    std::vector<engine::Ref<engine::Transform>> jumpUpPositions;
    engine::Ref<engine::Transform> jumpUpOriginPosition;
    float waitBeforeJumpUp = 1.0f;
    float idleWaitMaxTime = 4.0f;
    float allowDamageMaxTime = 2.0f;

    void Update() override;
    void TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier) override;
    int PendingWaveStateIdx() const { return _pendingWaveStateIdx; }

    static void Reflect(engine::Fields<OctoBossCharacter>& fields);

protected:
    void SetupStateMachine() override;
    void HookToOtherEnemyEvents() override;
    void UnhookOtherEnemyEvents() override;

private:
    void WaveFinished(const EventParam& param);
    bool Resting() const;

    BossRestTimer _rest;
    std::vector<IState*> _waveStates;
    int _pendingWaveStateIdx = 0;
};

}  // namespace gloam
