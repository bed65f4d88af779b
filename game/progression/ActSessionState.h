#pragma once

#include "engine/assets/Fields.h"
#include "game/foundation/MonoSingleton.h"
#include "game/persistence/ActSessionSaveData.h"

namespace gloam {

// One attempt at an act, from its first level to its last: the counters the act's stars come from, carried
// from level to level in the act-session record, whose fields are the counters themselves. Play time is the
// game's unscaled time, the clock a player watches, which headless runs keep as exactly as windowed ones.
class ActSessionState final : public MonoSingleton<ActSessionState>, public ActSessionSaveData {
public:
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
