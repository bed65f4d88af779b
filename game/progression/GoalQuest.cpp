#include "game/progression/GoalQuest.h"

#include <fmt/format.h>
#include <utility>

#include "game/foundation/EventManager.h"
#include "game/progression/QuestTitle.h"

namespace gloam {

GoalQuest::GoalQuest(int goalCount, const std::string& assetTitle, const std::string& assetDescription)
    : goal(goalCount), handler_([this](const EventParam& param) { OnEvent(param); }) {
    title = QuestTitle::WithGoal(assetTitle, goal);
    description = assetDescription;
}

void GoalQuest::StartTracking() {
    Quest::StartTracking();
    if (!listenedTo_.empty()) return;
    listenedTo_ = EventName();
    EventManager::StartListening(listenedTo_, handler_);
}

void GoalQuest::StopTracking() {
    if (listenedTo_.empty()) return;
    EventManager::StopListening(std::exchange(listenedTo_, {}), handler_);
}

void GoalQuest::Set(float savedProgress, bool savedClaimedReward) {
    Quest::Set(savedProgress, savedClaimedReward);
    current = static_cast<int>(static_cast<float>(goal) * savedProgress);
}

std::string GoalQuest::ToString() const { return fmt::format("{}/{}", current, goal); }

void GoalQuest::OnEvent(const EventParam& param) {
    if (!Counts(param)) return;
    ++current;
    SetProgress(static_cast<float>(current) / static_cast<float>(goal));
}

}  // namespace gloam
