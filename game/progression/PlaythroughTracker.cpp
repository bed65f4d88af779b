#include "game/progression/PlaythroughTracker.h"

#include <cstdlib>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActManager.h"
#include "game/progression/ActSessionState.h"
#include "game/progression/LevelProgressData.h"

namespace gloam {

void PlaythroughTracker::Start() {
    EventManager::StartListening(EventManager::PlayerAddedLives, EventHandler::Bind(*this, &PlaythroughTracker::OnLivesChanged));
    EventManager::StartListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &PlaythroughTracker::OnCharacterDeath));
    EventManager::StartListening(EventManager::LastActLevelCompleted,
                                 EventHandler::Bind(*this, &PlaythroughTracker::OnLastActLevelCompleted));
    EventManager::StartListening(EventManager::OnCheckpointReached,
                                 EventHandler::Bind(*this, &PlaythroughTracker::OnCheckpointReached));
}

// A life lost also goes into both checkpoint records at once: a reload from either must not bring back a
// session that lost nothing.
void PlaythroughTracker::OnLivesChanged(const EventParam& param) {
    const int* change = param.AdditionalParam().As<int>();
    ActSessionState* session = ActSessionState::Instance().Get();
    if (change == nullptr || *change >= 0 || session == nullptr) return;
    session->livesLost += std::abs(*change);
    if (SaveSystem* saves = SaveSystem::Instance().Get()) saves->SaveActSessionIntoCheckpoints();
}

void PlaythroughTracker::OnCharacterDeath(const EventParam& param) {
    engine::GameObject* dying = param.EventOrigin().Get();
    ActSessionState* session = ActSessionState::Instance().Get();
    if (dying == nullptr || session == nullptr || dying->GetComponent<PlayerCharacter>() == nullptr) return;
    auto acts = ActManager::Instance();
    auto level = acts->GetCurrentLevel();
    int number = level ? acts->GetLevelNumber(*level) : 0;
    LevelProgressData* progress = LevelProgressData::Instance().Get();
    session->levelProgressOnDeath.emplace_back(number, progress != nullptr ? progress->GetPlayerProgressNormalized() : 0.0f);
}

void PlaythroughTracker::OnLastActLevelCompleted(const EventParam&) {
    ActSessionState* session = ActSessionState::Instance().Get();
    if (session == nullptr) return;
    session->actCompleted = true;
    auto acts = ActManager::Instance();
    if (auto act = acts->currentAct()) {
        act->completedCount += 1;
        act->score = session->score();
    }
    acts->SaveCurrentAct();
    acts->CheckForUnlockedActs();
    session->UpdateSessionDuration();
}

void PlaythroughTracker::OnCheckpointReached(const EventParam&) {
    ActSessionState* session = ActSessionState::Instance().Get();
    if (session == nullptr) return;
    session->UpdateSessionDuration();
    session->UpdateCheckpointReachedTime();
}

void PlaythroughTracker::Reflect(engine::Fields<PlaythroughTracker>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
