/*
 * Takes each OnChestOpened event as one that counts, without looking at its parameter.
 */
#include "game/progression/QuestOpenxChests.h"

#include "game/foundation/EventManager.h"

namespace gloam {

std::string_view QuestOpenxChests::EventName() const { return EventManager::OnChestOpened; }

bool QuestOpenxChests::Counts(const EventParam&) const { return true; }

}  // namespace gloam
