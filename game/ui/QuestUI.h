#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/EventHandler.h"
#include "game/foundation/SerializableInterface.h"
#include "game/progression/Quest.h"
#include "game/progression/RewardData.h"
#include "game/progression/RewardOrb.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/ITextBox.h"
#include "game/ui/MultiText.h"

namespace gloam {

// The HUD panel of the level's quest: its title, bar and count while it runs, then the reward drawn for it,
// paid when the player taps the claim button (MOBILE) or by itself a few seconds later (PC). A reward is never
// presented while the encounter bar is up.
class QuestUI final : public engine::Behaviour {
public:
    static constexpr float kRewardDelaySeconds = 0.5f;
    static constexpr float kHideSeconds = 1.0f;
    static constexpr const char* kCompleteText = "COMPLETE!";

    const int PROGRESS_TRIG_INCREMENT_ID = engine::Animator::StringToHash("Increment");
    const int PROGRESS_TRIG_COMPLETED_ID = engine::Animator::StringToHash("Completed");

    engine::Ref<AnimatedProgressBar> bar;
    engine::Ref<MultiText> title;
    // States "Show" and "Hide", triggers "Increment" and "Completed".
    engine::Ref<engine::Animator> barAnimator;
    float hideAfterClaimedDelay = 2.0f;
    // The reward card: states "Show" and "Hide".
    engine::Ref<engine::Animator> rewardAnimator;
    engine::Ref<engine::Image> rewardIcon;
    SerializableInterface<ITextBox> rewardName;
    // MOBILE only.
    engine::Ref<engine::Button> btnClaim;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<QuestUI>& fields);

private:
    void Listen(bool listen);
    void RemoveQuestHandlers();
    void ShowPanel(Quest& quest);
    void Refresh(Quest& quest);
    void OnQuestStarted(Quest& quest);
    void OnQuestUpdatedProgress(Quest& quest);
    void OnQuestCompleted(Quest& quest);
    void OnQuestJustClaimReward(Quest& quest);
    void OnEncounterBarAppears(const EventParam& param);
    void OnEncounterBarDisappears(const EventParam& param);
    void OfferPrerolledReward();
    void Claim(std::shared_ptr<RewardData> reward);
    // The orb pays on its own a moment later: the quest counts as claimed only once it has.
    void ClaimThroughOrb(RewardOrb& orbTemplate, PlayerCharacter& hero);
    void OnOrbCollected(const EventParam& param);
    engine::Routine RewardRoutine(std::shared_ptr<RewardData> reward);
    engine::Routine ReopenAfterReload();
    engine::Routine HideRoutine();

    int questHandlers_[4] = {0, 0, 0, 0};
    bool rewardAnimDelayed_ = false;
    bool encounterBarActive_ = false;
    std::shared_ptr<RewardData> rewardData_;
    engine::Ref<engine::GameObject> payingOrb_;
    bool hearsOrbs_ = false;
    int claimListener_ = 0;
};

}  // namespace gloam
