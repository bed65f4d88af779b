/*
 * Filters kill events by killer, victim and blow, and keeps a title that depends on the hero's
 * current weapon. The title is worked out at construction, at the start of tracking and on each
 * weapon change heard. Two subscriptions run side by side: the kill event goes through GoalQuest,
 * the weapon event is held here.
 */
#include "game/progression/QuestXKillsUsingAttackType.h"

#include "engine/core/ObjectQueries.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/UserAttack.h"
#include "game/progression/QuestManager.h"
#include "game/progression/QuestTitle.h"

namespace gloam {

QuestXKillsUsingAttackType::QuestXKillsUsingAttackType(int goalCount, const std::string& assetTitle,
                                                       const std::string& assetDescription, AttackType attackType)
    : GoalQuest(EventManager::CharacterIsKilled, goalCount, assetTitle, assetDescription),
      WhichAttackType(attackType),
      hero_(engine::FindObjectOfType<PlayerCharacter>()),
      assetTitle_(assetTitle),
      attacksChanged_([this](const EventParam& param) { OnAttacksChanged(param); }) {
    // Reads the attack type, hero and asset title, so it has to follow their initialisation.
    UpdateTitle();
}

void QuestXKillsUsingAttackType::StartTracking() {
    // Comes before the base call so that the title is current when the start is announced.
    UpdateTitle();
    GoalQuest::StartTracking();
    // The flag keeps a repeated start from subscribing twice.
    if (hearsAttacks_) return;
    hearsAttacks_ = true;
    EventManager::StartListening(EventManager::PlayerAttacksChanged, attacksChanged_);
}

// Can be called repeatedly, as the destructor calls it too; the handler captures this, so it must
// be gone before the quest is.
void QuestXKillsUsingAttackType::StopTracking() {
    GoalQuest::StopTracking();
    if (!hearsAttacks_) return;
    hearsAttacks_ = false;
    EventManager::StopListening(EventManager::PlayerAttacksChanged, attacksChanged_);
}

bool QuestXKillsUsingAttackType::Counts(const EventParam& param) const {
    engine::GameObject* killer = param.EventOrigin().Get();
    engine::GameObject* victim = param.EventTarget().Get();
    if (killer == nullptr || victim == nullptr || killer->GetComponent<PlayerCharacter>() == nullptr) return false;
    const auto* enemy = victim->GetComponent<EnemyCharacter>();
    // The victim has to be an enemy other than a dummy, so broken objects or other characters do
    // not count.
    if (enemy == nullptr || enemy->characterCategory == EnemyCategory::Dummy) return false;
    const AttackType* blow = param.AdditionalParam().As<AttackType>();
    return blow != nullptr && *blow == WhichAttackType;
}

void QuestXKillsUsingAttackType::UpdateTitle() {
    // Works from the kept asset title, since the placeholders vanish from title once filled. With
    // a goal of 10 and a weapon named Sword, "<Goal> <WeaponType> Kills" becomes "10 Sword Kills".
    title = assetTitle_;
    PlayerCharacter* hero = hero_.Get();
    PlayerAttacksManager* attacks = hero != nullptr ? hero->attackManager.Get() : nullptr;
    UserAttack* weapon = attacks != nullptr ? attacks->GetActiveAttackByType(WhichAttackType) : nullptr;
    if (weapon == nullptr) return;
    title = QuestTitle::Replaced(QuestTitle::WithGoal(assetTitle_, goal), "<WeaponType>", weapon->questWeaponName);
}

void QuestXKillsUsingAttackType::OnAttacksChanged(const EventParam&) {
    UpdateTitle();
    // The count has not changed; the progress delegate is raised so that listeners can pick up the
    // new title.
    if (QuestManager* manager = QuestManager::Instance().Get()) manager->onQuestUpdatedProgress.Invoke(*this);
}

}  // namespace gloam
