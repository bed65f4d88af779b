/*
 * Shows a quest's progress bar and then its reward card. Quest events from QuestManager open and
 * update the panel; completion starts RewardRoutine, which waits, gives way to an encounter bar if
 * one is up, and then offers the reward. On PC the reward is claimed after a delay and may be paid
 * through a hidden orb; elsewhere the player presses the claim button and is paid directly. Claim
 * ends by starting the routine that hides the panel.
 */
#include "game/ui/QuestUI.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/Resources.h"
#include "engine/rendering/Renderer.h"
#include "engine/routines/Waits.h"
#include "game/effects/Billboard.h"
#include "game/foundation/AnimatorHashCache.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/LevelController.h"
#include "game/progression/QuestManager.h"
#include "game/progression/RewardOrb.h"

namespace gloam {
namespace {

constexpr float kOrbStartDelaySeconds = 0.5f;

void Play(const engine::Ref<engine::Animator>& animator, int state) {
    if (engine::Animator* live = animator.Get()) live->Play(state);
}

void Trigger(const engine::Ref<engine::Animator>& animator, int trigger) {
    if (engine::Animator* live = animator.Get()) live->SetTrigger(trigger);
}

}  // namespace

void QuestUI::Start() {
    if (QuestManager* manager = QuestManager::Instance().Get()) {
        engine::Ref<QuestUI> self(this);
        // Wraps a member function as a quest callback. The panel is looked up at each call, so a
        // callback that arrives after it is gone does nothing.
        auto bound = [self](void (QuestUI::*handler)(Quest&)) {
            return [self, handler](Quest& quest) {
                if (QuestUI* panel = self.Get()) (panel->*handler)(quest);
            };
        };
        // Each slot belongs to one event, and RemoveQuestHandlers must use the same pairing.
        questHandlers_[0] = manager->onQuestStarted.Add(bound(&QuestUI::OnQuestStarted));
        questHandlers_[1] = manager->onQuestUpdatedProgress.Add(bound(&QuestUI::OnQuestUpdatedProgress));
        questHandlers_[2] = manager->onQuestCompleted.Add(bound(&QuestUI::OnQuestCompleted));
        questHandlers_[3] = manager->onQuestJustClaimReward.Add(bound(&QuestUI::OnQuestJustClaimReward));
    }
    // Hidden only after subscribing; the callbacks do not depend on the object being active, and
    // ShowPanel brings it back.
    gameObject().SetActive(false);
    if (engine::Animator* card = rewardAnimator.Get()) card->gameObject().SetActive(false);
    Listen(true);
    // PC claims by itself, so the button is not needed there; RewardRoutine returns on PC before
    // it would look for it.
    if (LevelController::CurrentGameplayType() == GameplayType::PC && btnClaim) {
        engine::Object::Destroy(btnClaim->gameObject());
    }
}

void QuestUI::OnDestroy() {
    Listen(false);
    // The orb event is registered only when a reward is first paid through an orb, so it is
    // removed only in that case.
    if (hearsOrbs_) {
        EventManager::StopListening(EventManager::CharacterCollectedOrb, EventHandler::Bind(*this, &QuestUI::OnOrbCollected));
    }
}

void QuestUI::Listen(bool listen) {
    // The handlers are built the same way for both directions, so that stopping names the same
    // object and methods as starting.
    const auto appears = EventHandler::Bind(*this, &QuestUI::OnEncounterBarAppears);
    const auto disappears = EventHandler::Bind(*this, &QuestUI::OnEncounterBarDisappears);
    if (listen) {
        EventManager::StartListening(EventManager::OnEncounterBarAppears, appears);
        EventManager::StartListening(EventManager::OnEncounterBarDisappears, disappears);
        return;
    }
    EventManager::StopListening(EventManager::OnEncounterBarAppears, appears);
    EventManager::StopListening(EventManager::OnEncounterBarDisappears, disappears);
}

void QuestUI::RemoveQuestHandlers() {
    QuestManager* manager = QuestManager::Instance().Get();
    if (manager == nullptr) return;
    manager->onQuestStarted.Remove(questHandlers_[0]);
    manager->onQuestUpdatedProgress.Remove(questHandlers_[1]);
    manager->onQuestCompleted.Remove(questHandlers_[2]);
    manager->onQuestJustClaimReward.Remove(questHandlers_[3]);
}

void QuestUI::ShowPanel(Quest& quest) {
    // The object is activated before the animator is played and before callers start routines on
    // it.
    gameObject().SetActive(true);
    Play(barAnimator, AnimatorHashCache::ANIMATOR_SHOW);
    Refresh(quest);
}

void QuestUI::Refresh(Quest& quest) {
    if (AnimatedProgressBar* progress = bar.Get()) {
        progress->SetProgress(quest.progress());
        progress->SetText(quest.ToString());
    }
    if (MultiText* label = title.Get()) label->SetText(quest.title);
}

void QuestUI::OnQuestStarted(Quest& quest) { ShowPanel(quest); }

void QuestUI::OnQuestUpdatedProgress(Quest& quest) {
    Refresh(quest);
    // A completed quest gets no increment trigger, which leaves the bar animator to the completed
    // trigger.
    if (!quest.completed) Trigger(barAnimator, PROGRESS_TRIG_INCREMENT_ID);
}

void QuestUI::OnQuestCompleted(Quest&) {
    Trigger(barAnimator, PROGRESS_TRIG_COMPLETED_ID);
    OfferPrerolledReward();
    // From here the panel ignores further quest events, so its one quest cannot be offered again
    // or replaced by another.
    RemoveQuestHandlers();
}

// Handles a quest that is already finished and only has its reward left to claim. The panel is
// opened first, and the completed look and the offer follow after a delay.
void QuestUI::OnQuestJustClaimReward(Quest& quest) {
    RemoveQuestHandlers();
    ShowPanel(quest);
    StartRoutine(ReopenAfterReload());
}

engine::Routine QuestUI::ReopenAfterReload() {
    co_await engine::WaitForSeconds{kRewardDelaySeconds};
    Trigger(barAnimator, PROGRESS_TRIG_COMPLETED_ID);
    // RewardRoutine waits kRewardDelaySeconds again, so on this path the card appears after two
    // such delays.
    OfferPrerolledReward();
}

void QuestUI::OfferPrerolledReward() {
    QuestManager* manager = QuestManager::Instance().Get();
    if (manager != nullptr && manager->prerolledReward != nullptr) StartRoutine(RewardRoutine(manager->prerolledReward));
}

void QuestUI::OnEncounterBarAppears(const EventParam&) { encounterBarActive_ = true; }

void QuestUI::OnEncounterBarDisappears(const EventParam&) {
    encounterBarActive_ = false;
    // Only a reward that was held back restarts here. The flag is cleared first so that one
    // postponed offer restarts once.
    if (!rewardAnimDelayed_) return;
    rewardAnimDelayed_ = false;
    StartRoutine(RewardRoutine(rewardData_));
}

// Takes the reward by value to keep it alive across the waits. It must not be null, because the
// icon and name are read at once.
engine::Routine QuestUI::RewardRoutine(std::shared_ptr<RewardData> reward) {
    if (engine::Image* icon = rewardIcon.Get()) icon->SetSprite(engine::Resources::Load<engine::Sprite>(reward->icon.path));
    if (ITextBox* name = rewardName.type()) name->SetText(reward->Name);
    co_await engine::WaitForSeconds{kRewardDelaySeconds};
    if (AnimatedProgressBar* progress = bar.Get()) progress->SetText(kCompleteText);
    // Checked after the wait, so a bar that appeared meanwhile also counts. The restarted routine
    // waits and checks again, so a second encounter postpones the reward once more.
    if (encounterBarActive_) {
        rewardAnimDelayed_ = true;
        rewardData_ = reward;
        co_return;
    }
    if (engine::Animator* card = rewardAnimator.Get()) {
        card->gameObject().SetActive(true);
        card->Play(AnimatorHashCache::ANIMATOR_SHOW);
    }
    if (LevelController::CurrentGameplayType() == GameplayType::PC) {
        const QuestManager* manager = QuestManager::Instance().Get();
        // Without a manager the claim follows with no added delay.
        co_await engine::WaitForSeconds{manager != nullptr ? manager->timeBeforeAutoclaim : 0.0f};
        Claim(reward);
        co_return;
    }
    engine::Button* button = btnClaim.Get();
    if (button == nullptr) co_return;
    // A reward offered again (after an encounter) keeps one listener, so one tap pays once.
    button->onClick.Remove(claimListener_);
    claimListener_ = button->onClick.Add([self = engine::Ref<QuestUI>(*this), reward] {
        QuestUI* panel = self.Get();
        engine::Button* claim = panel != nullptr ? panel->btnClaim.Get() : nullptr;
        if (claim == nullptr || !claim->interactable()) return;
        // Switched off before paying, so a second tap stops at the check above.
        claim->SetInteractable(false);
        panel->Claim(reward);
    });
}

// Pays the reward and closes the panel. The hero is found by tag at claim time, and payment needs
// both the hero and the manager.
void QuestUI::Claim(std::shared_ptr<RewardData> reward) {
    Play(rewardAnimator, AnimatorHashCache::ANIMATOR_HIDE);
    engine::GameObject* heroObject = engine::GameObject::FindWithTag("Player");
    PlayerCharacter* hero = heroObject != nullptr ? heroObject->GetComponent<PlayerCharacter>() : nullptr;
    QuestManager* manager = QuestManager::Instance().Get();
    if (hero != nullptr && manager != nullptr) {
        // A reward without a binding is paid at once, like one whose binding names no orb.
        auto binding = manager->rewardBinding.find(reward);
        RewardOrb* orb = binding != manager->rewardBinding.end() ? binding->second.Get() : nullptr;
        if (orb != nullptr && LevelController::CurrentGameplayType() == GameplayType::PC) {
            // claimedReward is not set on this path; OnOrbCollected sets it once the orb is picked
            // up. The direct path below pays and sets it at once.
            ClaimThroughOrb(*orb, *hero);
        } else {
            reward->GiveReward(hero);
            if (manager->currentQuest != nullptr) manager->currentQuest->claimedReward = true;
        }
    }
    StartRoutine(HideRoutine());
}

void QuestUI::ClaimThroughOrb(RewardOrb& orbTemplate, PlayerCharacter& hero) {
    // The copy is placed on the hero, so the reward comes through the normal orb collection
    // without the player walking to it.
    engine::GameObject& copy =
        engine::Instantiate(orbTemplate.gameObject(), hero.transform().position(), engine::Quaternion::identity());
    copy.GetComponent<RewardOrb>()->onStartDelaySeconds = kOrbStartDelaySeconds;
    if (auto* billboard = copy.GetComponentInChildren<Billboard>()) billboard->gameObject().SetActive(false);
    // Passing true includes inactive children, so a mesh that is switched on later stays unseen as
    // well.
    for (engine::MeshRenderer* renderer : copy.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->SetEnabled(false);
    }
    payingOrb_ = engine::Ref<engine::GameObject>(copy);
    // One registration serves all later orbs, while payingOrb_ names the one to react to.
    if (hearsOrbs_) return;
    hearsOrbs_ = true;
    EventManager::StartListening(EventManager::CharacterCollectedOrb, EventHandler::Bind(*this, &QuestUI::OnOrbCollected));
}

void QuestUI::OnOrbCollected(const EventParam& param) {
    // The event also reports other orbs, so the origin is compared. The first test matters too:
    // without it, an event with no origin would match an empty payingOrb_.
    if (!payingOrb_ || param.EventOrigin().Get() != payingOrb_.Get()) return;
    payingOrb_ = {};
    if (QuestManager* manager = QuestManager::Instance().Get(); manager != nullptr && manager->currentQuest != nullptr) {
        manager->currentQuest->claimedReward = true;
    }
}

engine::Routine QuestUI::HideRoutine() {
    // The bar stays up for hideAfterClaimedDelay, then gets kHideSeconds to play its hide
    // animation. Deactivating the object earlier would cut that animation off.
    co_await engine::WaitForSeconds{hideAfterClaimedDelay};
    Play(barAnimator, AnimatorHashCache::ANIMATOR_HIDE);
    co_await engine::WaitForSeconds{kHideSeconds};
    gameObject().SetActive(false);
}

void QuestUI::Reflect(engine::Fields<QuestUI>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("bar", &QuestUI::bar);
    fields.Field("title", &QuestUI::title);
    fields.Field("barAnimator", &QuestUI::barAnimator);
    fields.Field("hideAfterClaimedDelay", &QuestUI::hideAfterClaimedDelay);
    fields.Field("rewardAnimator", &QuestUI::rewardAnimator);
    fields.Field("rewardIcon", &QuestUI::rewardIcon);
    fields.Field("rewardName", &QuestUI::rewardName);
    fields.Field("btnClaim", &QuestUI::btnClaim);
}

}  // namespace gloam
