#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/BossRestTimer.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

class WaveAttackController;

// An assistant of the snake boss: after a first wait it alternates wave sequences and rests.
class SnakeBossAssistantCharacter final : public EnemyCharacter {
public:
    float initialDelayTime = 0.0f;
    float takeDamageTime = 0.5f;
    engine::Ref<WaveAttackController> waveController;
    float idleWaitMaxTime = 4.0f;
    float allowDamageMaxTime = 2.0f;

    void Update() override;
    void TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier) override;

    static void Reflect(engine::Fields<SnakeBossAssistantCharacter>& fields);

protected:
    void SetupStateMachine() override;

private:
    BossRestTimer _rest;
};

}  // namespace gloam
