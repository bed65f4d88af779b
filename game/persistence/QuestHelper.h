#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "game/progression/RewardData.h"

namespace gloam {

// The level's quest inside the scene record.
struct QuestHelper {
    float progress = -1.0f;
    bool claimedReward = false;
    // The reward drawn for the level, so a reload offers the same one.
    std::shared_ptr<RewardData> prerolledReward;

    static void Reflect(engine::Fields<QuestHelper>& fields) {
        fields.Field("progress", &QuestHelper::progress);
        fields.Field("claimedReward", &QuestHelper::claimedReward);
        fields.Field("prerolledReward", &QuestHelper::prerolledReward);
    }
};

}  // namespace gloam
