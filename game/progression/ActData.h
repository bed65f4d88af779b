#pragma once

#include <memory>

#include "engine/assets/Fields.h"

namespace gloam {

class ActConfig;

// An act's progress, kept in "ActData.stow" under the act's key.
struct ActData {
    int completedCount = 0;
    // The last level of a non-final act was completed; the main menu opens the act-completed screen for it.
    bool completedActInPreviousRun = false;
    bool unlocked = false;
    // Unlocked, but the unlock was not shown yet.
    bool unlockPending = false;
    // Stars 0..3 of the latest completion.
    int score = 0;
    int previousBestScore = 0;
    // Not saved: set when the record is loaded.
    std::shared_ptr<ActConfig> config;

    bool completed() const { return completedCount > 0; }
    bool shouldUnlock() const;

    static void Reflect(engine::Fields<ActData>& fields);
};

}  // namespace gloam
