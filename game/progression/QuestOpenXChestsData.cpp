/*
 * Builds a separate chest quest on each call from the asset's goal, title and description, leaving
 * the asset itself without run-time state.
 */
#include "game/progression/QuestOpenXChestsData.h"

#include "engine/assets/Reflection.h"
#include "game/progression/QuestOpenxChests.h"

namespace gloam {

std::shared_ptr<Quest> QuestOpenXChestsData::GetRuntimeQuest() const { return std::make_shared<QuestOpenxChests>(goal, title, description); }

void QuestOpenXChestsData::Reflect(engine::Fields<QuestOpenXChestsData>& fields) { fields.Base<QuestData>(); }

}  // namespace gloam
