#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hero/IHeroAttackSpeeds.h"

namespace gloam {

// Plays a state of the hero's at one of its attack-speed multipliers, read again every frame; leaving it
// restores a playback speed of exactly 1.
class HeroAttackSpeedBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void Reflect(engine::Fields<HeroAttackSpeedBehaviour>& fields);

protected:
    virtual float Multiplier(IHeroAttackSpeeds& hero) const = 0;

private:
    void ApplySpeed(engine::Animator& animator) const;

    engine::Ref<engine::Component> hero_;
};

}  // namespace gloam
