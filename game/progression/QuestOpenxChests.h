#pragma once

#include "game/progression/GoalQuest.h"

namespace gloam {

// Counts every chest opened.
class QuestOpenxChests final : public GoalQuest {
public:
    using GoalQuest::GoalQuest;

protected:
    std::string_view EventName() const override;
    bool Counts(const EventParam& param) const override;
};

}  // namespace gloam
