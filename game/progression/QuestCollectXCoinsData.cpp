/*
 * Makes a fresh coin quest from the asset on each call, so counting never writes into the asset,
 * and adds no field to the base's.
 */
#include "game/progression/QuestCollectXCoinsData.h"

#include "engine/assets/Reflection.h"
#include "game/progression/QuestCollectXCoins.h"

namespace gloam {

std::shared_ptr<Quest> QuestCollectXCoinsData::GetRuntimeQuest() const { return std::make_shared<QuestCollectXCoins>(goal, title, description); }

void QuestCollectXCoinsData::Reflect(engine::Fields<QuestCollectXCoinsData>& fields) { fields.Base<QuestData>(); }

}  // namespace gloam
