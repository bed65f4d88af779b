/*
 * The event alone is the filter: each ObjectBroken is accepted and its parameter goes unread.
 */
#include "game/progression/QuestDestroyXBoxes.h"

#include "game/foundation/EventManager.h"

namespace gloam {

std::string_view QuestDestroyXBoxes::EventName() const { return EventManager::ObjectBroken; }

bool QuestDestroyXBoxes::Counts(const EventParam&) const { return true; }

}  // namespace gloam
