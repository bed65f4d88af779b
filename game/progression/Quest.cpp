/*
 * Keeps a quest's progress and completion and announces changes through the quest manager, or
 * silently without one.
 */
#include "game/progression/Quest.h"

#include <algorithm>

#include "game/progression/QuestManager.h"

namespace gloam {
namespace {

template <class Event>
void Announce(Event QuestManager::*delegate, Quest& quest) {
    if (QuestManager* manager = QuestManager::Instance().Get()) (manager->*delegate).Invoke(quest);
}

}  // namespace

void Quest::SetProgress(float value) {
    if (value >= 1.0f && !completed) {
        // Marked before tracking stops and listeners are told, so they see a completed quest.
        completed = true;
        StopTracking();
    }
    // Progress only rises here: 0.3 after 0.5 is ignored, and 1.2 is stored as 1.
    if (value > progress_) {
        progress_ = std::clamp(value, 0.0f, 1.0f);
        Announce(&QuestManager::onQuestUpdatedProgress, *this);
    }
    if (completed) Announce(&QuestManager::onQuestCompleted, *this);
}

void Quest::StartTracking() { Announce(&QuestManager::onQuestStarted, *this); }

void Quest::Set(float savedProgress, bool savedClaimedReward) {
    // Restores saved values without announcing anything.
    progress_ = savedProgress;
    completed = savedProgress >= 1.0f;
    claimedReward = savedClaimedReward;
}

}  // namespace gloam
