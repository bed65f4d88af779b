#pragma once

#include <string>

#include "game/progression/GoalQuest.h"

namespace gloam {

// Counts the coin pickups the hero takes, whatever their worth.
class QuestCollectXCoins final : public GoalQuest {
public:
    QuestCollectXCoins(int goalCount, const std::string& assetTitle, const std::string& assetDescription);

protected:
    bool Counts(const EventParam& param) const override;
};

}  // namespace gloam
