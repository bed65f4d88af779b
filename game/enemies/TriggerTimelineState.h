#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/enemies/NonMoveState.h"

namespace gloam {

// Plays a cutscene on entry, placed at a start transform and turned toward an aim transform, so the shots
// of the clip frame the enemy and the hero wherever they stand.
class TriggerTimelineState final : public NonMoveState {
public:
    using TransformGenerator = std::function<engine::Transform*()>;

    TriggerTimelineState(EnemyCharacter& enemy, engine::Ref<engine::GameObject> timeline, TransformGenerator from,
                         TransformGenerator to)
        : NonMoveState(enemy), _timeline(timeline), _fromGenerator(std::move(from)), _toGenerator(std::move(to)) {}

    void OnEnter() override;
    void Tick() override {}
    void OnExit() override { _timelineStarted = false; }
    bool TimelineStarted() const { return _timelineStarted; }

private:
    void Place(engine::GameObject& timeline) const;

    engine::Ref<engine::GameObject> _timeline;
    TransformGenerator _fromGenerator;
    TransformGenerator _toGenerator;
    bool _timelineStarted = false;
};

}  // namespace gloam
