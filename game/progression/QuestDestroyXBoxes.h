#pragma once

#include <string>

#include "game/foundation/EventManager.h"
#include "game/progression/GoalQuest.h"

namespace gloam {

// Counts every breakable object that breaks, wherever it stands.
class QuestDestroyXBoxes final : public GoalQuest {
public:
    QuestDestroyXBoxes(int goalCount, const std::string& assetTitle, const std::string& assetDescription)
        : GoalQuest(EventManager::ObjectBroken, goalCount, assetTitle, assetDescription) {}
};

}  // namespace gloam
