/*
 * Ties a condition to the event bus and passes its success on to the watcher, with a shared helper
 * for the conditions that tick objects off a list.
 */
#include "game/levels/GameplayCondition.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/ShortTypeName.h"

namespace gloam {

void GameplayCondition::StartTracking() { EventManager::StartListening(GetTargetEventName(), Handler()); }

// The event name is asked for again here, so it must not change between start and stop.
void GameplayCondition::StopTracking() { EventManager::StopListening(GetTargetEventName(), Handler()); }

void GameplayCondition::ConditionMet() {
    // A report made while no watcher is set is dropped.
    if (watcher != nullptr) watcher->ConditionMet(*this);
}

bool GameplayCondition::TakeOut(std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* object) {
    // An event without an origin must not remove an entry whose object is gone.
    if (object == nullptr) return false;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == object; });
    if (found == list.end()) return false;
    // Only the first match goes, so an object listed twice needs two events.
    list.erase(found);
    return true;
}

std::string GameplayCondition::ToString() const {
    return fmt::format("{} ({})", gameObject().name, ShortTypeName(typeid(*this)));
}

void GameplayCondition::Reflect(engine::Fields<GameplayCondition>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
