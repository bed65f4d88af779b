#pragma once

#include <string>
#include <string_view>

#include "game/foundation/EventHandler.h"
#include "game/progression/Quest.h"

namespace gloam {

// A quest that counts one event of the bus up to a goal: every one, or those its kind's Counts lets through.
class GoalQuest : public Quest {
public:
    int goal = 1;
    int current = 0;

    // Made from its asset: nothing counted yet, and the title's "<Goal>" filled in.
    GoalQuest(std::string_view eventName, int goalCount, const std::string& assetTitle,
              const std::string& assetDescription);
    ~GoalQuest() override { StopTracking(); }

    void StartTracking() override;
    void StopTracking() override;
    void Set(float savedProgress, bool savedClaimedReward) override;
    // "current/goal".
    std::string ToString() const override;

protected:
    // Whether this event counts for the quest.
    virtual bool Counts(const EventParam&) const { return true; }

private:
    void OnEvent(const EventParam& param);

    std::string_view eventName_;
    EventHandler handler_;
    bool listening_ = false;
};

}  // namespace gloam
