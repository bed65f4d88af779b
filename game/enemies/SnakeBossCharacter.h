#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/BossCharacter.h"
#include "game/enemies/BossRestTimer.h"

namespace gloam {

class EnvironmentShield;
class WaveAttackController;

// The snake boss: three stages set by its remaining hit points. It shows itself, attacks in waves and rests
// in turn; below a stage's threshold it hides behind its shield, calls assistants out of the side holes and
// fights shielded until the hero has killed them.
class SnakeBossCharacter final : public BossCharacter {
public:
    float takeDamageTime = 0.5f;
    float shieldBreakTime = 0.5f;
    engine::Ref<WaveAttackController> waveControllerStage1;
    engine::Ref<WaveAttackController> waveControllerStage2;
    engine::Ref<WaveAttackController> waveControllerStage2Solo;
    engine::Ref<WaveAttackController> waveControllerStage3;
    engine::Ref<WaveAttackController> waveControllerStage3Solo;
    float idleWaitMaxTime = 4.0f;
    float allowDamageMaxTime = 2.0f;
    // At least two: the assistants come out of entries 0 and 1.
    std::vector<engine::Ref<engine::Transform>> sideHoles;
    engine::Ref<engine::GameObject> assistantPrefabStage2;
    engine::Ref<engine::GameObject> assistantPrefabStage3_1;
    engine::Ref<engine::GameObject> assistantPrefabStage3_2;
    engine::Ref<EnvironmentShield> shield;
    float initialDelayTime = 5.0f;
    float stage2HpThresholdPct = 66.66f;
    float stage3HpThresholdPct = 33.33f;
    float stage2AssistantSpawnDelay = 5.0f;
    float stage2ReappearDelay = 7.0f;
    float stage3Assistant1SpawnDelay = 4.0f;
    float stage3Assistant2SpawnDelay = 6.0f;
    float stage3ReappearDelay = 9.0f;
    // The object of the intro cutscene's player: when it is active and its player can play (enabled, with a
    // clip) the hidden boss plays it, placed at the boss and turned toward the hero, and waits for its stop.
    engine::Ref<engine::GameObject> startTimeline;

    int currentStage = 1;
    bool thresholdChange = false;
    bool shieldBroken = false;

    void Update() override;
    void TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier) override;
    // The stage-change callback.
    void NextStage();
    // The shield-break callback.
    void ShieldBreakConsume();
    const std::vector<engine::Ref<engine::GameObject>>& AssistantSnakes() const { return _assistantSnakes; }

    static void Reflect(engine::Fields<SnakeBossCharacter>& fields);

protected:
    void SetupStateMachine() override;
    void HookToOtherEnemyEvents() override;
    void UnhookOtherEnemyEvents() override;

private:
    void CharacterDeath(const EventParam& param);
    void EnemySpawned(const EventParam& param);
    void RequireSetUp() const;
    bool PlaysIntro() const;
    bool IdleTimerDone() const { return _rest.Done(idleWaitMaxTime, allowDamageMaxTime); }

    BossRestTimer _rest;
    std::vector<engine::Ref<engine::GameObject>> _assistantSnakes;
    std::vector<float> stageThresholds;
};

}  // namespace gloam
