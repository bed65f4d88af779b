/*
 * Start prepares the quest and a reward, subscribes to the loaded scene save, then launches a
 * delayed routine. A save that arrives within the delay replaces the fresh state, so the routine
 * decides on the restored quest. It then starts the tracking, offers an unpaid reward, or does
 * nothing.
 */
#include "game/progression/QuestManager.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/routines/Waits.h"
#include "game/persistence/SaveSystem.h"

namespace gloam {

void QuestManager::Start() {
    // Done before the quest checks, so the bindings exist even in a level without a quest.
    BindRewards();
    if (questData == nullptr) return;
    currentQuest = questData->GetRuntimeQuest();
    if (currentQuest == nullptr) return;
    if (rewardTable != nullptr) prerolledReward = rewardTable->GetReward();
    if (SaveSystem* saves = SaveSystem::Instance().Get()) {
        // The handler holds a Ref, not this, and does nothing once the manager is gone.
        saves->onSceneSaveLoaded.Subscribe([self = engine::Ref<QuestManager>(*this)](const SceneSaveData& record) {
            if (QuestManager* live = self.Get()) live->Restore(record);
        });
    }
    StartRoutine(BeginAfterStartDelay());
}

// A reward without an orb template is left unbound rather than read past the end of the list.
void QuestManager::BindRewards() {
    if (rewardOrbs.size() < rewardData.size()) {
        engine::Log::Error(name() + ": rewardOrbs has " + std::to_string(rewardOrbs.size()) + " entries for " +
                           std::to_string(rewardData.size()) + " in rewardData");
    }
    // With three rewards and two orbs, the first two are bound and the third is absent from the
    // map; a reward listed twice keeps its last orb.
    for (std::size_t i = 0; i < rewardData.size() && i < rewardOrbs.size(); ++i) rewardBinding[rewardData[i]] = rewardOrbs[i];
}

void QuestManager::Restore(const SceneSaveData& record) {
    if (record.questHelper == nullptr || currentQuest == nullptr) return;
    currentQuest->Set(record.questHelper->progress, record.questHelper->claimedReward);
    // The saved reward overrides the one Start drew, so a reload does not draw again.
    prerolledReward = record.questHelper->prerolledReward;
}

engine::Routine QuestManager::BeginAfterStartDelay() {
    co_await engine::WaitForSeconds{kStartDelaySeconds};
    if (!currentQuest->completed) {
        currentQuest->StartTracking();
        co_return;
    }
    // A completed quest is not tracked again.
    if (!currentQuest->claimedReward) onQuestJustClaimReward.Invoke(*currentQuest);
}

void QuestManager::Reflect(engine::Fields<QuestManager>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("questData", &QuestManager::questData);
    fields.Field("rewardTable", &QuestManager::rewardTable);
    fields.Field("timeBeforeAutoclaim", &QuestManager::timeBeforeAutoclaim);
    fields.Field("rewardData", &QuestManager::rewardData);
    fields.Field("rewardOrbs", &QuestManager::rewardOrbs);
}

}  // namespace gloam
