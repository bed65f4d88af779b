/*
 * Drives a level from its setup to the load of what follows. PostAwake picks the difficulty and
 * starts listening for spawned characters, Start connects and tracks the conditions, and
 * StartDelayRoutine opens play. Conditions report to ConditionMet, which ends the level through
 * CompleteLevel or FailLevel; a completion then reaches TryGoNextLevel directly or through the
 * level-end flow. The shared ended_ flag makes ConditionMet ignore reports after the end until
 * RetryLevel clears it.
 */
#include "game/levels/LevelController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "engine/save/SaveStore.h"
#include "game/camera/CameraShaker.h"
#include "game/combat/Character.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GRLogger.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/levels/LevelEndCustomFlow.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/SpawnController.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActManager.h"
#include "game/ui/ILevelScreens.h"
#include "game/ui/IQualityPresets.h"
#include "game/ui/IScreen.h"

namespace gloam {
namespace {

int ActiveBuildIndex() { return engine::Application::Current().sceneManager().GetActiveScene().buildIndex(); }

}  // namespace

void LevelController::SetIsLevelActive(bool active) {
    _isLevelActive = active;
    EventManager::TriggerEvent(EventManager::GameplayLoopStarted, EventParam::Empty());
}

GameplayType LevelController::CurrentGameplayType() {
    LevelController* level = Instance().Get();
    if (level == nullptr || level->settings == nullptr) return GameplayType::MOBILE;
    return level->settings->GameplayType;
}

void LevelController::PostAwake() {
    auto& store = engine::Application::Current().GetService<engine::SaveStore>();
    // Anything but HARD plays as NORMAL, also a value this build does not know.
    int stored = store.Load(kDifficultyKey, 0, kSettingsFile);
    difficulty_ = stored == static_cast<int>(GameDifficulty::HARD) ? GameDifficulty::HARD : GameDifficulty::NORMAL;
    // Registered once difficulty_ is set, because the handler chooses its scaler by it.
    EventManager::StartListening(EventManager::CharacterSpawned,
                                 EventHandler::Bind(*this, &LevelController::ScaleEnemyHitPoints));
    // Both containers go off before the chosen one goes on, so the result does not depend on which
    // of them the scene was saved with as active.
    UtilityFunctions::SetActive(normalDifficultyContainer.Get(), false);
    UtilityFunctions::SetActive(hardDifficultyContainer.Get(), false);
    UtilityFunctions::SetActive(
        (difficulty_ == GameDifficulty::HARD ? hardDifficultyContainer : normalDifficultyContainer).Get(), true);
}

// Runs for every spawned character but acts only on those that are also an IEnemy; the hero and
// events without an origin fall through. Without a scaler for the current difficulty, hit points
// stay as authored.
void LevelController::ScaleEnemyHitPoints(const EventParam& param) {
    engine::GameObject* origin = param.EventOrigin().Get();
    if (origin == nullptr) return;
    auto* character = origin->GetComponent<Character>();
    if (character == nullptr || dynamic_cast<IEnemy*>(character) == nullptr) return;
    const auto& scaler = difficulty_ == GameDifficulty::HARD ? hardDifficultyScaler : normalDifficultyScaler;
    if (scaler == nullptr) return;
    character->hitPoints.AddModifier(scaler->enemyHitPointsScaling);
    // The maximum is read after the modifier is added, so the enemy starts full at its scaled
    // value rather than at the old one.
    character->hitPoints.SetCurrentValue(character->hitPoints.maxValue());
}

void LevelController::Start() {
    // Pause leaves the time scale at 0, and the start delay counts scaled time, so a scene entered
    // from a paused one would otherwise never begin play.
    engine::Time::SetTimeScale(1.0f);
    activeSpawnControllers.clear();
    for (SpawnController* spawner : engine::FindObjectsOfType<SpawnController>()) activeSpawnControllers.emplace_back(*spawner);
    UtilityFunctions::SetActive(engine::GameObject::FindWithTag("Joystick"),
                                CurrentGameplayType() != GameplayType::PC);
    // Watchers are set before RestartTracking, so a condition has somewhere to report from the
    // moment it starts tracking.
    for (auto& condition : successConditions) {
        if (condition) condition->watcher = this;
    }
    for (auto& condition : failureConditions) {
        if (condition) condition->watcher = this;
    }
    RestartTracking();
    // Only two empty lists are refused; a level with nothing but failure conditions is accepted.
    if (successConditions.empty() && failureConditions.empty()) {
        throw std::invalid_argument("Level controller must have at least one success or fail condition!");
    }
    if (LevelEndCustomFlow* flow = engine::FindObjectOfType<LevelEndCustomFlow>()) levelEndCustomFlow = *flow;
    if (auto* quality = engine::FindObjectOfType<IQualityPresets>()) quality->SetLevelQuality();
    StartRoutine(StartDelayRoutine());
}

// GameplayLoopStarted goes out twice here, first with the level inactive and then with it active,
// so a listener has to read IsLevelActive to tell them apart. LevelStarted falls between the two,
// while the level still counts as inactive. A delay of 0 still waits one frame.
engine::Routine LevelController::StartDelayRoutine() {
    SetIsLevelActive(false);
    co_await engine::NextFrame{};
    if (gameplayStartDelay > 0.0f) co_await engine::WaitForSeconds{gameplayStartDelay};
    EventManager::TriggerEvent(EventManager::LevelStarted,
                               EventParam::NewInstance(gameObject(), {}, BoxedValue(ActiveBuildIndex())));
    SetIsLevelActive(true);
}

void LevelController::ConditionMet(GameplayCondition& condition) {
    // Conditions report from inside the dispatch that met them; one level ends once.
    if (ended_) return;
    // Success is looked up first, so a condition placed in both lists completes the level.
    if (Holds(successConditions, condition)) {
        GRLogger::Debug("SUCCESS CONDITION TRIGGERED - " + condition.ToString());
        CompleteLevel();
        if (LevelEndCustomFlow* flow = levelEndCustomFlow.Get()) {
            // The flow calls back at a later time of its own, when this controller may be gone
            // with its scene; the Ref then yields null and nothing is loaded.
            flow->Flow([self = engine::Ref<LevelController>(*this)]() {
                if (LevelController* live = self.Get()) live->TryGoNextLevel();
            });
            return;
        }
        TryGoNextLevel();
        return;
    }
    if (Holds(failureConditions, condition)) {
        GRLogger::Debug("FAILURE CONDITION TRIGGERED - " + condition.ToString());
        FailLevel();
        return;
    }
    throw std::invalid_argument("End condition not recognized - " + condition.ToString());
}

void LevelController::CompleteLevel() {
    // Set before the event goes out, so a condition that a LevelComplete listener causes to be met
    // is ignored instead of ending the level a second time.
    ended_ = true;
    EventManager::TriggerEvent(EventManager::LevelComplete, EventParam::Empty());
    StopAllTracking();
    // Continue data is cleared only when the act ends; after any other level it stays, and the run
    // can go on from it.
    if (!ActManager::Instance()->IsLastLevelInAct()) return;
    EventManager::TriggerEvent(EventManager::LastActLevelCompleted, EventParam::Empty());
    SaveSystem::ClearContinueData();
}

// Chooses between three ways on, and the order matters: the last playable level may also be the
// last of its act, and would go to the main menu if the act were tested first. Otherwise the end
// of an act leads to the main menu, and any other level to the next one.
void LevelController::TryGoNextLevel() {
    auto acts = ActManager::Instance();
    // The last level of the game ends on the victory screen, outside the stack; nothing loads.
    if (acts->IsLastPlayableActLevelInBuild()) {
        ShowVictoryScreen();
        return;
    }
    LevelLoader* loader = LevelLoader::Instance().Get();
    if (loader == nullptr) throw std::invalid_argument("A level needs a LevelLoader to go on after it");
    if (acts->IsLastLevelInAct()) {
        // Saved: the main menu reads the mark from the act's record.
        if (auto act = acts->currentAct()) {
            // The mark is set and saved before the menu load is started, so the record is already
            // up to date when the menu reads it.
            act->completedActInPreviousRun = true;
            acts->SaveAct(act);
        }
        loader->LoadMainMenu();
        return;
    }
    EventManager::TriggerEvent(EventManager::OnGoingToNextLevel, EventParam::Empty());
    loader->LoadNextLevel();
}

void LevelController::ShowVictoryScreen() {
    auto* screens = engine::FindObjectOfType<ILevelScreens>(true);
    IScreen* victory = screens != nullptr ? screens->VictoryScreen() : nullptr;
    if (victory == nullptr) {
        GRLogger::Debug("The last level of the game has no victory screen");
        return;
    }
    victory->Show(nullptr, nullptr);
}

void LevelController::FailLevel() {
    // As in CompleteLevel, the flag precedes the event, so nothing its listeners set off can turn
    // the failure into a success.
    ended_ = true;
    EventManager::TriggerEvent(EventManager::LevelFailed, EventParam::Empty());
    StopAllTracking();
}

void LevelController::SkipLevel() {
    CompleteLevel();
    TryGoNextLevel();
}

// Reopens an ended level in the same scene. ended_ is cleared first, since ConditionMet would drop
// whatever the checks below report. LevelRetry goes out before tracking and checking, so the
// conditions see the state its listeners have restored. Success conditions are checked first: if
// one reports during its Check, ended_ is set again and a failure reported after it is ignored.
void LevelController::RetryLevel() {
    ended_ = false;
    EventManager::TriggerEvent(EventManager::LevelRetry, EventParam::Empty());
    RestartTracking();
    for (auto& condition : successConditions) {
        if (condition) condition->Check();
    }
    for (auto& condition : failureConditions) {
        if (condition) condition->Check();
    }
}

void LevelController::Pause() {
    if (CameraShaker* shaker = CameraShaker::Instance().Get()) shaker->Stop();
    EventManager::TriggerEvent(EventManager::OnGameplayIsPaused, EventParam::Empty());
    // Scaled waits stand still from here until Unpause, including a start delay that is still
    // running. Listeners hear of the pause before time stops, and of its end before time runs
    // again.
    engine::Time::SetTimeScale(0.0f);
}

void LevelController::Unpause() {
    EventManager::TriggerEvent(EventManager::OnGameplayIsUnpaused, EventParam::Empty());
    engine::Time::SetTimeScale(1.0f);
}

// Stop first, so each condition listens exactly once whatever happened before.
void LevelController::RestartTracking() {
    for (auto* list : {&successConditions, &failureConditions}) {
        for (auto& condition : *list) {
            if (!condition) continue;
            condition->StopTracking();
            condition->StartTracking();
        }
    }
}

void LevelController::StopAllTracking() {
    for (auto* list : {&failureConditions, &successConditions}) {
        for (auto& condition : *list) {
            if (condition) condition->StopTracking();
        }
    }
}

bool LevelController::Holds(const std::vector<engine::Ref<GameplayCondition>>& list,
                            const GameplayCondition& condition) {
    // Compares identity, not content: two conditions of the same kind and settings remain
    // distinct. An empty entry yields null and so matches nothing.
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == &condition; });
}

// activeSpawnControllers and levelEndCustomFlow are left out because Start fills them from the
// scene.
void LevelController::Reflect(engine::Fields<LevelController>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("successConditions", &LevelController::successConditions);
    fields.Field("failureConditions", &LevelController::failureConditions);
    fields.Field("reviveAvailable", &LevelController::reviveAvailable);
    fields.Field("gameplayStartDelay", &LevelController::gameplayStartDelay);
    fields.Field("settings", &LevelController::settings);
    fields.Field("normalDifficultyContainer", &LevelController::normalDifficultyContainer);
    fields.Field("normalDifficultyScaler", &LevelController::normalDifficultyScaler);
    fields.Field("hardDifficultyContainer", &LevelController::hardDifficultyContainer);
    fields.Field("hardDifficultyScaler", &LevelController::hardDifficultyScaler);
}

}  // namespace gloam
