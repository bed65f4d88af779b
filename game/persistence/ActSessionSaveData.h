#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"

namespace gloam {

// The act session: how the act has gone since it was begun.
struct ActSessionSaveData {
    bool actCompleted = false;
    int livesLost = 0;
    // Per scene build index whose quest started: whether it was completed.
    std::map<int, bool> questsTrack;
    // Replaced on every load by the default file's "SessionDurationTotalSeconds".
    int sessionDurationSeconds = 0;
    int secondsPlayedSinceLastCheckpoint = 0;
    // Per hero death: the level number and the hero's progress 0..1 through it.
    std::vector<std::pair<int, float>> levelProgressOnDeath;

    static void Reflect(engine::Fields<ActSessionSaveData>& fields);
};

}  // namespace gloam
