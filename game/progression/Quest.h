#pragma once

#include <string>

namespace gloam {

// The level's side goal while it runs: it counts events of the bus towards its goal and announces its start,
// progress and completion through the quest manager's delegates.
class Quest {
public:
    virtual ~Quest() = default;

    std::string title;
    std::string description;
    bool claimedReward = false;
    bool completed = false;

    float progress() const { return progress_; }
    // Completing stops the tracking; a rise announces the progress, then a completion announces itself, so
    // the last count raises the progress update before the completion.
    void SetProgress(float value);

    // Announces the start; the kinds then listen to their events.
    virtual void StartTracking();
    virtual void StopTracking() {}
    // Puts a saved state in place, announcing nothing.
    virtual void Set(float savedProgress, bool savedClaimedReward);
    // The text the quest panel shows on its bar.
    virtual std::string ToString() const { return ""; }

private:
    float progress_ = 0.0f;
};

}  // namespace gloam
