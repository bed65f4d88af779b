#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Notifier.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/MonoSingleton.h"
#include "game/progression/Quest.h"
#include "game/progression/QuestData.h"
#include "game/progression/RewardData.h"
#include "game/progression/RewardDropTable.h"
#include "game/progression/RewardOrb.h"

namespace gloam {

struct SceneSaveData;

// Owns the level's quest: makes it from the level's asset, draws its reward in advance, puts a saved state in
// place after a checkpoint reload, and starts counting two seconds into the level. The quest panel follows
// the four delegates and pays the reward out.
class QuestManager final : public MonoSingleton<QuestManager> {
public:
    static constexpr float kStartDelaySeconds = 2.0f;

    // None: the level has no quest.
    std::shared_ptr<QuestData> questData;
    std::shared_ptr<Quest> currentQuest;
    std::shared_ptr<RewardDropTable> rewardTable;
    std::shared_ptr<RewardData> prerolledReward;
    // How long the PC quest panel shows the reward before it pays it by itself.
    float timeBeforeAutoclaim = 5.0f;
    // Rewards that have an orb form, and the orb template of each, index by index.
    std::vector<std::shared_ptr<RewardData>> rewardData;
    std::vector<engine::Ref<RewardOrb>> rewardOrbs;
    // By the reward asset's identity.
    std::map<std::shared_ptr<RewardData>, engine::Ref<RewardOrb>> rewardBinding;

    engine::Notifier<Quest&> onQuestStarted;
    engine::Notifier<Quest&> onQuestUpdatedProgress;
    engine::Notifier<Quest&> onQuestCompleted;
    // A quest restored completed but unpaid: the panel offers its reward again.
    engine::Notifier<Quest&> onQuestJustClaimReward;

    void Start() override;

    static void Reflect(engine::Fields<QuestManager>& fields);

private:
    void BindRewards();
    void Restore(const SceneSaveData& record);
    engine::Routine BeginAfterStartDelay();
};

}  // namespace gloam
