/*
 * Adds the attack type to the shared quest fields and hands it to each new quest, whose
 * constructor then resolves the title, so the asset keeps its placeholders.
 */
#include "game/progression/QuestXKillsUsingAttackTypeData.h"

#include "engine/assets/Reflection.h"
#include "game/progression/QuestXKillsUsingAttackType.h"

namespace gloam {

std::shared_ptr<Quest> QuestXKillsUsingAttackTypeData::GetRuntimeQuest() const {
    return std::make_shared<QuestXKillsUsingAttackType>(goal, title, description, whichAttackType);
}

void QuestXKillsUsingAttackTypeData::Reflect(engine::Fields<QuestXKillsUsingAttackTypeData>& fields) {
    fields.Base<QuestData>();
    fields.Field("whichAttackType", &QuestXKillsUsingAttackTypeData::whichAttackType);
}

}  // namespace gloam
