#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/HandlerList.h"

namespace gloam {

// On a hazard's animated model: its clips call OnActivate and OnDeactivate by name, and the hazard listens.
class AnimatedEnvironmentEventDispatcher final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    AnimatedEnvironmentEventDispatcher();

    HandlerList<> onActivateDelegate;
    HandlerList<> onDeactivateDelegate;

    void OnActivate() { onActivateDelegate.Invoke(); }
    void OnDeactivate() { onDeactivateDelegate.Invoke(); }

    static void Reflect(engine::Fields<AnimatedEnvironmentEventDispatcher>& fields) {
        fields.Base<engine::Behaviour>();
    }
};

}  // namespace gloam
