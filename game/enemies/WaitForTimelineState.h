/*
 * Declares a state that does nothing per tick and learns through an event that its cutscene has
 * stopped.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/NonMoveState.h"
#include "game/foundation/EventParam.h"

namespace gloam {

// Waits until the given cutscene player reports that it stopped.
class WaitForTimelineState final : public NonMoveState {
public:
    WaitForTimelineState(EnemyCharacter& enemy, engine::Ref<engine::GameObject> timeline)
        : NonMoveState(enemy), _timeline(timeline) {}

    void OnEnter() override;
    void Tick() override {}
    void OnExit() override;
    bool WaitDone() const { return _waitDone; }

private:
    void OnTimelineStopped(const EventParam& param);

    engine::Ref<engine::GameObject> _timeline;
    // Stays true after OnExit; only the next OnEnter clears it, so WaitDone can still be read once
    // the state has ended.
    bool _waitDone = false;
};

}  // namespace gloam
