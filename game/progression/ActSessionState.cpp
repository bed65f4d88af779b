/*
 * Keeps the running figures of an act session: play time, time between checkpoints, and a score
 * from completion, lives and quests. Start sets both time marks and then subscribes Apply, through
 * which a loaded record reaches the session.
 */
#include "game/progression/ActSessionState.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/persistence/SaveSystem.h"

namespace gloam {

double ActSessionState::Now() { return engine::Time::unscaledTimeAsDouble(); }

int ActSessionState::questsCompleted() const {
    return static_cast<int>(std::count_if(questsTrack.begin(), questsTrack.end(), [](const auto& q) { return q.second; }));
}

int ActSessionState::score() const {
    // One star per condition, so 0 to 3. When no quest was started, 0 equals 0 and the quest star
    // is given.
    return (actCompleted ? 1 : 0) + (livesLost == 0 ? 1 : 0) + (questsCompleted() == questsStarted() ? 1 : 0);
}

void ActSessionState::UpdateSessionDuration() {
    // The mark moves on by the whole seconds counted, not to the present, so fractions carry over:
    // 2.7 elapsed seconds add 2 and leave 0.7 for the next call.
    double whole = std::floor(Now() - lastSessionDurationUpdateTime_);
    if (whole <= 0.0) return;
    sessionDurationSeconds += static_cast<int>(whole);
    lastSessionDurationUpdateTime_ += whole;
}

void ActSessionState::UpdateCheckpointReachedTime() {
    double now = Now();
    secondsPlayedSinceLastCheckpoint = static_cast<int>(std::floor(now - lastCheckpointReachedTime_));
    lastCheckpointReachedTime_ = now;
}

// Assigning through the base replaces just the record part; the two time marks stay as they are.
void ActSessionState::Apply(const ActSessionSaveData& record) { static_cast<ActSessionSaveData&>(*this) = record; }

ActSessionSaveData ActSessionState::ToRecord() const { return static_cast<const ActSessionSaveData&>(*this); }

void ActSessionState::Start() {
    lastSessionDurationUpdateTime_ = Now();
    lastCheckpointReachedTime_ = Now();
    SaveSystem* saves = SaveSystem::Instance().Get();
    if (saves == nullptr) return;
    saves->onActSessionSaveLoaded.Subscribe(OneShotSignal<ActSessionSaveData>::Callback::Bind(*this, &ActSessionState::Apply));
}

void ActSessionState::Reflect(engine::Fields<ActSessionState>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
