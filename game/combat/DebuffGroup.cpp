/*
 * Overrides the added and expired event names with the debuff ones, leaving BuffGroup's other
 * behaviour alone.
 */
#include "game/combat/DebuffGroup.h"

#include "game/foundation/EventManager.h"

namespace gloam {

std::string_view DebuffGroup::onAddedEvent() const { return EventManager::OnDebuffApplied; }
std::string_view DebuffGroup::onExpiredEvent() const { return EventManager::OnDebuffExpired; }

}  // namespace gloam
