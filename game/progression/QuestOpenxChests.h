/*
 * Ties GoalQuest to the chest event; the goal and both texts pass to the base as given, with no
 * state added here.
 */
#pragma once

#include <string>

#include "game/foundation/EventManager.h"
#include "game/progression/GoalQuest.h"

namespace gloam {

// Counts every chest opened.
class QuestOpenxChests final : public GoalQuest {
public:
    QuestOpenxChests(int goalCount, const std::string& assetTitle, const std::string& assetDescription)
        : GoalQuest(EventManager::OnChestOpened, goalCount, assetTitle, assetDescription) {}
};

}  // namespace gloam
