#pragma once

#include "game/progression/GoalQuest.h"

namespace gloam {

// Counts every breakable object that breaks, wherever it stands.
class QuestDestroyXBoxes final : public GoalQuest {
public:
    using GoalQuest::GoalQuest;

protected:
    std::string_view EventName() const override;
    bool Counts(const EventParam& param) const override;
};

}  // namespace gloam
