#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/EventParam.h"

namespace gloam {

// Footsteps: a walking clip's footstep frames call OnStep, which plays one of the step clips at random; silent
// while the game is paused.
class CharacterStepsAudio final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    CharacterStepsAudio();

    float stepVolume = 0.2f;
    std::vector<std::shared_ptr<const engine::AudioClip>> stepSFX;

    void OnStep();
    bool muted() const { return mute_; }

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<CharacterStepsAudio>& fields);

private:
    void OnGameplayIsPaused(const EventParam&) { mute_ = true; }
    void OnGameplayIsUnpaused(const EventParam&) { mute_ = false; }

    bool mute_ = false;
};

}  // namespace gloam
