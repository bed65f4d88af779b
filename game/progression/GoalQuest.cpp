/*
 * Subscribes to one bus event while tracked, counts the events that pass the filter and reports
 * the count to the base quest as a fraction of the goal.
 */
#include "game/progression/GoalQuest.h"

#include <fmt/format.h>

#include "game/foundation/EventManager.h"
#include "game/progression/QuestTitle.h"

namespace gloam {

// The handler captures this object, so it must be unsubscribed before the quest is destroyed.
GoalQuest::GoalQuest(std::string_view eventName, int goalCount, const std::string& assetTitle,
                     const std::string& assetDescription)
    : goal(goalCount), eventName_(eventName), handler_([this](const EventParam& param) { OnEvent(param); }) {
    title = QuestTitle::WithGoal(assetTitle, goal);
    description = assetDescription;
}

void GoalQuest::StartTracking() {
    Quest::StartTracking();
    // Keeps a second start from subscribing the handler twice.
    if (listening_) return;
    listening_ = true;
    EventManager::StartListening(eventName_, handler_);
}

void GoalQuest::StopTracking() {
    if (!listening_) return;
    listening_ = false;
    EventManager::StopListening(eventName_, handler_);
}

void GoalQuest::Set(float savedProgress, bool savedClaimedReward) {
    Quest::Set(savedProgress, savedClaimedReward);
    // The count is rebuilt from the saved fraction: a goal of 8 at 0.25 gives 2.
    current = static_cast<int>(static_cast<float>(goal) * savedProgress);
}

std::string GoalQuest::ToString() const { return fmt::format("{}/{}", current, goal); }

void GoalQuest::OnEvent(const EventParam& param) {
    if (!Counts(param)) return;
    ++current;
    // Divided as floats, since 3 / 4 in integers would be 0, not 0.75.
    SetProgress(static_cast<float>(current) / static_cast<float>(goal));
}

}  // namespace gloam
