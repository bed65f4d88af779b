/*
 * Ends a wait when one particular cutscene stops. The state listens for TimelineStopped only
 * between OnEnter and OnExit; OnTimelineStopped works out which object stopped and sets the flag
 * that WaitDone reports.
 */
#include "game/enemies/WaitForTimelineState.h"

#include "engine/core/Component.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void WaitForTimelineState::OnEnter() {
    NonMoveState::OnEnter();
    // Cleared before listening starts, so a state entered again does not report the stop of an
    // earlier run.
    _waitDone = false;
    EventManager::StartListening(EventManager::TimelineStopped, EventHandler::Bind(*this, &WaitForTimelineState::OnTimelineStopped));
}

void WaitForTimelineState::OnExit() {
    EventManager::StopListening(EventManager::TimelineStopped, EventHandler::Bind(*this, &WaitForTimelineState::OnTimelineStopped));
}

// The extra value is the stopped cutscene player (a component) or its object.
void WaitForTimelineState::OnTimelineStopped(const EventParam& param) {
    engine::GameObject* stopped = param.EventOrigin().Get();
    if (const engine::Ref<engine::Component>* player = param.AdditionalParam().As<engine::Ref<engine::Component>>()) {
        if (engine::Component* live = player->Get()) stopped = &live->gameObject();
    }
    // The null test matters: with an empty _timeline, an event without an object would otherwise
    // count as a match.
    if (stopped != nullptr && stopped == _timeline.Get()) _waitDone = true;
}

}  // namespace gloam
