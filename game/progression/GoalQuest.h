#pragma once

#include <string>
#include <string_view>

#include "game/foundation/EventHandler.h"
#include "game/progression/Quest.h"

namespace gloam {

// A quest that counts one event of the bus up to a goal.
class GoalQuest : public Quest {
public:
    int goal = 1;
    int current = 0;

    // Made from its asset: nothing counted yet, and the title's "<Goal>" filled in.
    GoalQuest(int goalCount, const std::string& assetTitle, const std::string& assetDescription);
    ~GoalQuest() override { StopTracking(); }

    void StartTracking() override;
    void StopTracking() override;
    void Set(float savedProgress, bool savedClaimedReward) override;
    // "current/goal".
    std::string ToString() const override;

protected:
    virtual std::string_view EventName() const = 0;
    // Whether this event counts for the quest.
    virtual bool Counts(const EventParam& param) const = 0;

private:
    void OnEvent(const EventParam& param);

    EventHandler handler_;
    // Kept, since the kind is gone by the time the base stops listening in its destructor.
    std::string_view listenedTo_;
};

}  // namespace gloam
