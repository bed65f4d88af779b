/*
 * Listens to game and quest events during a level and writes what happened into the act session.
 * Start makes the subscriptions; the handlers look the session up afresh on each event and do
 * nothing without one. Lost lives are also pushed to the checkpoint records, and finishing the
 * last level updates the act's own record through the act manager.
 */
#include "game/progression/PlaythroughTracker.h"

#include <cstdlib>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActManager.h"
#include "game/progression/ActSessionState.h"
#include "game/progression/LevelProgressData.h"
#include "game/progression/QuestManager.h"

namespace gloam {
namespace {

// The key of questsTrack: quests started in the same scene share one entry.
int ActiveBuildIndex() { return engine::Application::Current().sceneManager().GetActiveScene().buildIndex(); }

}  // namespace

void PlaythroughTracker::Start() {
    EventManager::StartListening(EventManager::PlayerAddedLives, EventHandler::Bind(*this, &PlaythroughTracker::OnLivesChanged));
    EventManager::StartListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &PlaythroughTracker::OnCharacterDeath));
    EventManager::StartListening(EventManager::LastActLevelCompleted,
                                 EventHandler::Bind(*this, &PlaythroughTracker::OnLastActLevelCompleted));
    EventManager::StartListening(EventManager::OnCheckpointReached,
                                 EventHandler::Bind(*this, &PlaythroughTracker::OnCheckpointReached));
    // The quest callbacks come last because the early return below skips them when the scene has
    // no quest manager; the four event subscriptions above stay in place.
    QuestManager* quests = QuestManager::Instance().Get();
    if (quests == nullptr) return;
    // A checkpoint reload starts the same quest again: an entry already there keeps its completion.
    quests->onQuestStarted.Add([](Quest&) {
        if (ActSessionState* session = ActSessionState::Instance().Get()) session->questsTrack.try_emplace(ActiveBuildIndex(), false);
    });
    // Uses find, not the index operator, so a completion without a recorded start adds no entry.
    quests->onQuestCompleted.Add([](Quest&) {
        ActSessionState* session = ActSessionState::Instance().Get();
        if (session == nullptr) return;
        auto entry = session->questsTrack.find(ActiveBuildIndex());
        if (entry != session->questsTrack.end()) entry->second = true;
    });
}

// A life lost also goes into both checkpoint records at once: a reload from either must not bring back a
// session that lost nothing.
void PlaythroughTracker::OnLivesChanged(const EventParam& param) {
    const int* change = param.AdditionalParam().As<int>();
    ActSessionState* session = ActSessionState::Instance().Get();
    // Only losses count: a change of -1 adds 1 to livesLost, while a gain or a missing number
    // leaves the session and the checkpoints untouched.
    if (change == nullptr || *change >= 0 || session == nullptr) return;
    session->livesLost += std::abs(*change);
    if (SaveSystem* saves = SaveSystem::Instance().Get()) saves->SaveActSessionIntoCheckpoints();
}

void PlaythroughTracker::OnCharacterDeath(const EventParam& param) {
    engine::GameObject* dying = param.EventOrigin().Get();
    ActSessionState* session = ActSessionState::Instance().Get();
    // The event is raised for other characters too; the component check lets only the hero's death
    // through.
    if (dying == nullptr || session == nullptr || dying->GetComponent<PlayerCharacter>() == nullptr) return;
    auto acts = ActManager::Instance();
    auto level = acts->GetCurrentLevel();
    // Without a current level the death is filed under number 0, and without progress data at 0
    // progress.
    int number = level ? acts->GetLevelNumber(*level) : 0;
    LevelProgressData* progress = LevelProgressData::Instance().Get();
    session->levelProgressOnDeath.emplace_back(number, progress != nullptr ? progress->GetPlayerProgressNormalized() : 0.0f);
}

void PlaythroughTracker::OnLastActLevelCompleted(const EventParam&) {
    ActSessionState* session = ActSessionState::Instance().Get();
    if (session == nullptr) return;
    // Set before the score is read below, so the score is taken from a session already marked
    // complete.
    session->actCompleted = true;
    auto acts = ActManager::Instance();
    if (auto act = acts->currentAct()) {
        act->completedCount += 1;
        act->score = session->score();
    }
    // The raised count and new score are in the act before it is saved, and the unlock check
    // follows both.
    acts->SaveCurrentAct();
    acts->CheckForUnlockedActs();
    session->UpdateSessionDuration();
}

void PlaythroughTracker::OnCheckpointReached(const EventParam&) {
    ActSessionState* session = ActSessionState::Instance().Get();
    if (session == nullptr) return;
    // The duration is brought up to date before the checkpoint time is taken.
    session->UpdateSessionDuration();
    session->UpdateCheckpointReachedTime();
}

void PlaythroughTracker::Reflect(engine::Fields<PlaythroughTracker>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
