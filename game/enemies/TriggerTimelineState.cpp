#include "game/enemies/TriggerTimelineState.h"

#include "engine/timeline/Sequencer.h"

namespace gloam {

void TriggerTimelineState::OnEnter() {
    NonMoveState::OnEnter();
    engine::GameObject* timeline = _timeline.Get();
    engine::Sequencer* player = timeline != nullptr ? timeline->GetComponent<engine::Sequencer>() : nullptr;
    if (player == nullptr) return;
    Place(*timeline);
    player->Play();
    _timelineStarted = true;
}

// Without an aim the clip keeps the start's facing; without a start it plays where it was authored.
void TriggerTimelineState::Place(engine::GameObject& timeline) const {
    engine::Transform* from = _fromGenerator ? _fromGenerator() : nullptr;
    if (from == nullptr) return;
    engine::Transform* to = _toGenerator ? _toGenerator() : nullptr;
    const engine::Vector3 aim = to != nullptr ? to->position() - from->position() : engine::Vector3::zero();
    const engine::Quaternion facing = aim == engine::Vector3::zero() ? from->rotation() : engine::Quaternion::LookRotation(aim);
    timeline.transform().SetPositionAndRotation(from->position(), facing);
}

}  // namespace gloam
