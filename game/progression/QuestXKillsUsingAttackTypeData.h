#pragma once

#include "engine/assets/Fields.h"
#include "game/combat/AttackType.h"
#include "game/progression/QuestData.h"

namespace gloam {

// A quest that counts the hero's kills with one attack type.
class QuestXKillsUsingAttackTypeData final : public QuestData {
public:
    AttackType whichAttackType = AttackType::Melee;

    QuestXKillsUsingAttackTypeData() { title = "<WeaponType> Kills"; }

    std::shared_ptr<Quest> GetRuntimeQuest() const override;

    static void Reflect(engine::Fields<QuestXKillsUsingAttackTypeData>& fields);
};

}  // namespace gloam
