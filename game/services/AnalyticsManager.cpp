/*
 * Reports level starts, completions, failures and checkpoints to the publisher's SDK. Start
 * subscribes one handler to each event, and each handler sends parameters that begin with the
 * active scene's name. The hero reference is cached and shared through Hero, which the checkpoint
 * report uses to read hit points.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

engine::PublisherSdk& Sdk() { return engine::Application::Current().GetService<engine::PublisherSdk>(); }

// A fresh dictionary each call: the publisher's layer adds to what it is given.
engine::PublisherSdk::Parameters SceneParameters() {
    return {{"SceneName", engine::Application::Current().sceneManager().GetActiveScene().name()}};
}

}  // namespace

void AnalyticsManager::Start() {
    // Called only to fill the cached reference early; a hero that is not there yet is looked up
    // again later.
    Hero();
    EventManager::StartListening(EventManager::LevelStarted, EventHandler::Bind(*this, &AnalyticsManager::OnLevelStarted));
    EventManager::StartListening(EventManager::LevelComplete, EventHandler::Bind(*this, &AnalyticsManager::OnLevelComplete));
    EventManager::StartListening(EventManager::LevelFailed, EventHandler::Bind(*this, &AnalyticsManager::OnLevelFailed));
    EventManager::StartListening(EventManager::OnCheckpointReached,
                                 EventHandler::Bind(*this, &AnalyticsManager::OnCheckpointReached));
}

PlayerCharacter* AnalyticsManager::Hero() {
    // Searches the scene only while the reference is empty, so the result can still be null and
    // callers must check it.
    if (player_.Get() == nullptr) {
        if (PlayerCharacter* found = engine::FindObjectOfType<PlayerCharacter>()) player_ = engine::Ref<PlayerCharacter>(*found);
    }
    return player_.Get();
}

void AnalyticsManager::OnLevelStarted(const EventParam& param) {
    // The level index arrives as an untyped extra; if it is not an int, -1 is sent instead.
    const int* index = param.AdditionalParam().As<int>();
    Sdk().MissionStarted(index != nullptr ? *index : -1, SceneParameters());
}

void AnalyticsManager::OnLevelComplete(const EventParam&) { Sdk().MissionComplete(SceneParameters()); }

void AnalyticsManager::OnLevelFailed(const EventParam&) { Sdk().MissionFailed(SceneParameters()); }

void AnalyticsManager::OnCheckpointReached(const EventParam& param) {
    auto parameters = SceneParameters();
    engine::GameObject* checkpoint = param.EventOrigin().Get();
    // Without an origin the name is sent empty, so the key is present in every checkpoint event.
    parameters["CheckpointName"] = checkpoint != nullptr ? checkpoint->name : std::string();
    PlayerCharacter* hero = Hero();
    // The cast drops the fraction, so 37.8 is sent as 37. A missing hero is sent as 0.
    parameters["PlayerCharacterHitPoints"] = hero != nullptr ? static_cast<int>(hero->hitPoints.currentValue()) : 0;
    Sdk().LogEvent(engine::PublisherSdk::kTargetFirebase, kCheckpointEvent, std::move(parameters), false, false);
}

void AnalyticsManager::Reflect(engine::Fields<AnalyticsManager>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
