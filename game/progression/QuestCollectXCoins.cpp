/*
 * Narrows the goal counting of GoalQuest to coins by reading the collectable kind that each pickup
 * event carries.
 */
#include "game/progression/QuestCollectXCoins.h"

#include "game/foundation/CollectableType.h"
#include "game/foundation/EventManager.h"

namespace gloam {

QuestCollectXCoins::QuestCollectXCoins(int goalCount, const std::string& assetTitle, const std::string& assetDescription)
    : GoalQuest(EventManager::OnPlayerPickedUpCollectable, goalCount, assetTitle, assetDescription) {}

bool QuestCollectXCoins::Counts(const EventParam& param) const {
    // The kind travels as an int; an event without one is refused, and both the lasting and the
    // disappearing coin count.
    const int* kind = param.AdditionalParam().As<int>();
    return kind != nullptr && (*kind == static_cast<int>(CollectableType::Coin) ||
                               *kind == static_cast<int>(CollectableType::CoinDisappearing));
}

}  // namespace gloam
