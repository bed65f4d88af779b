#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/EventHandler.h"
#include "game/foundation/GameplayType.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/foundation/MonoSingleton.h"
#include "game/levels/DifficultyScalerConfig.h"
#include "game/levels/GameDifficulty.h"
#include "game/levels/GameplayCondition.h"
#include "game/levels/IGameplayConditionWatcher.h"

namespace gloam {

class LevelEndCustomFlow;
class SpawnController;

// The level scene's singleton: sets the difficulty and scales every enemy by it, holds the level inactive
// through the start delay, and turns the first condition met into the completion or the failure of the level.
class LevelController : public MonoSingleton<LevelController>, public IGameplayConditionWatcher {
public:
    static constexpr const char* kSettingsFile = "GameSettings.stow";
    static constexpr const char* kDifficultyKey = "SETTINGS_GAME_DIFFICULTY";

    std::vector<engine::Ref<GameplayCondition>> successConditions;
    std::vector<engine::Ref<GameplayCondition>> failureConditions;
    // Whether the game-over screen may retry by itself in this level.
    bool reviveAvailable = true;
    // Every spawner on an active object, collected before the first frame.
    std::vector<engine::Ref<SpawnController>> activeSpawnControllers;
    // Seconds of scaled time between the first frame and the start of play.
    float gameplayStartDelay = 0.0f;
    std::shared_ptr<GeneralGameSettings> settings;
    engine::Ref<engine::GameObject> normalDifficultyContainer;
    std::shared_ptr<DifficultyScalerConfig> normalDifficultyScaler;
    engine::Ref<engine::GameObject> hardDifficultyContainer;
    std::shared_ptr<DifficultyScalerConfig> hardDifficultyScaler;
    // The scene's level-end flow, found before the first frame; none goes on at once.
    engine::Ref<LevelEndCustomFlow> levelEndCustomFlow;

    GameDifficulty difficulty() const { return difficulty_; }

    bool IsLevelActive() const { return _isLevelActive; }
    // Every set raises GameplayLoopStarted, also when the value stays the same.
    void SetIsLevelActive(bool active);
    // The settings' gameplay type; MOBILE without a level controller or settings.
    static GameplayType CurrentGameplayType();

    void ConditionMet(GameplayCondition& condition) override;
    void CompleteLevel();
    void TryGoNextLevel();
    void FailLevel();
    // Completion and going on, without the level-end flow (the debug menu's skip).
    void SkipLevel();
    void RetryLevel();
    void Pause();
    void Unpause();

    // Completed or failed: a further report changes nothing.
    bool HasEnded() const { return ended_; }

    void PostAwake() override;
    void Start() override;

    static void Reflect(engine::Fields<LevelController>& fields);

private:
    engine::Routine StartDelayRoutine();
    void ShowVictoryScreen();
    void ScaleEnemyHitPoints(const EventParam& param);
    void RestartTracking();
    void StopAllTracking();
    static bool Holds(const std::vector<engine::Ref<GameplayCondition>>& list, const GameplayCondition& condition);

    bool _isLevelActive = false;
    bool ended_ = false;
    GameDifficulty difficulty_ = GameDifficulty::NORMAL;
};

}  // namespace gloam
