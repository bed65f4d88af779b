#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/foundation/MonoSingleton.h"
#include "game/persistence/ActSessionSaveData.h"

namespace gloam {

// One attempt at an act, from its first level to its last: the counters the act's stars come from, carried
// from level to level in the act-session record. Play time is the game's unscaled time, the clock a player
// watches, which headless runs keep as exactly as windowed ones.
class ActSessionState final : public MonoSingleton<ActSessionState> {
public:
    bool actCompleted = false;
    int livesLost = 0;
    // Per scene build index whose quest started: whether it was completed.
    std::map<int, bool> questsTrack;
    int sessionDurationSeconds = 0;
    int secondsPlayedSinceLastCheckpoint = 0;
    // Per hero death: the level number and the hero's progress through it.
    std::vector<std::pair<int, float>> levelProgressOnDeath;

    int questsStarted() const { return static_cast<int>(questsTrack.size()); }
    int questsCompleted() const;
    // One star for the completion, one for no life lost, one for every started quest completed.
    int score() const;

    // Adds the whole seconds played since the last update. The fraction is carried to the next update rather
    // than dropped, so many short updates do not lose time.
    void UpdateSessionDuration();
    void UpdateCheckpointReachedTime();

    void Apply(const ActSessionSaveData& record);
    ActSessionSaveData ToRecord() const;

    void Start() override;

    static void Reflect(engine::Fields<ActSessionState>& fields);

private:
    static double Now();

    double lastSessionDurationUpdateTime_ = 0.0;
    double lastCheckpointReachedTime_ = 0.0;
};

}  // namespace gloam
