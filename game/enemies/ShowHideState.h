/*
 * One state class for both appearing and vanishing, the direction being fixed at construction;
 * owners poll Complete to move on.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/enemies/NonMoveState.h"

namespace gloam {

// Plays "Show" or "Hide", switches the listed colliders with it, and completes after a delay.
class ShowHideState final : public NonMoveState {
public:
    static constexpr int Show = engine::Animator::StringToHash("Show");
    static constexpr int Hide = engine::Animator::StringToHash("Hide");

    // The optional action runs on each entry, after the colliders are switched.
    ShowHideState(EnemyCharacter& enemy, bool show, std::vector<engine::Ref<engine::Collider>> colliders, float delay,
                  std::function<void()> additionalAction = {})
        : NonMoveState(enemy), _show(show), _delay(delay), _additionalAction(std::move(additionalAction)),
          _colliders(std::move(colliders)) {}

    void OnEnter() override;
    void Tick() override;
    // Nothing is undone on leaving: the colliders keep the setting this state gave them.
    void OnExit() override {}
    bool Complete() const { return _complete; }

private:
    bool _show;
    float _delay;
    std::function<void()> _additionalAction;
    // Weak references, so a collider destroyed meanwhile is skipped.
    std::vector<engine::Ref<engine::Collider>> _colliders;
    float _timer = 0.0f;
    bool _complete = false;
};

}  // namespace gloam
