#pragma once

#include "engine/assets/Fields.h"

namespace gloam {

// The level's quest inside the scene record.
struct QuestHelper {
    float progress = -1.0f;
    bool claimedReward = false;

    static void Reflect(engine::Fields<QuestHelper>& fields) {
        fields.Field("progress", &QuestHelper::progress);
        fields.Field("claimedReward", &QuestHelper::claimedReward);
    }
};

}  // namespace gloam
