/*
 * Turns the authored goal and texts into a new run-time quest per call; the reflected fields are
 * those of the base alone.
 */
#include "game/progression/QuestDestroyXBoxesData.h"

#include "engine/assets/Reflection.h"
#include "game/progression/QuestDestroyXBoxes.h"

namespace gloam {

std::shared_ptr<Quest> QuestDestroyXBoxesData::GetRuntimeQuest() const { return std::make_shared<QuestDestroyXBoxes>(goal, title, description); }

void QuestDestroyXBoxesData::Reflect(engine::Fields<QuestDestroyXBoxesData>& fields) { fields.Base<QuestData>(); }

}  // namespace gloam
