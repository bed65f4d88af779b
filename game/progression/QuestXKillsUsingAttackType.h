#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/combat/AttackType.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/GoalQuest.h"

namespace gloam {

// Counts the hero's kills of enemies (training dummies aside) whose killing blow was of one attack type. Its
// title names the hero's weapon of that type, and follows the hero's weapon changes.
class QuestXKillsUsingAttackType final : public GoalQuest {
public:
    AttackType WhichAttackType = AttackType::Melee;

    QuestXKillsUsingAttackType(int goalCount, const std::string& assetTitle, const std::string& assetDescription,
                               AttackType attackType);
    ~QuestXKillsUsingAttackType() override { StopTracking(); }

    void StartTracking() override;
    void StopTracking() override;

protected:
    bool Counts(const EventParam& param) const override;

private:
    // The asset's title, unchanged while the hero has no weapon of the type.
    void UpdateTitle();
    void OnAttacksChanged(const EventParam& param);

    engine::Ref<PlayerCharacter> hero_;
    std::string assetTitle_;
    EventHandler attacksChanged_;
    bool hearsAttacks_ = false;
};

}  // namespace gloam
