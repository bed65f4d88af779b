/*
 * Turns the animation event "OnStep" into a random step sound through the shared clip player. The
 * constructor ties the event name to the method, while Start and OnDestroy bracket the pause
 * listening that sets the mute flag read by each step.
 */
#include "game/audio/CharacterStepsAudio.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/EventManager.h"

namespace gloam {

CharacterStepsAudio::CharacterStepsAudio() { RegisterAnimationEvent("OnStep", &CharacterStepsAudio::OnStep); }

void CharacterStepsAudio::Start() {
    EventManager::StartListening(EventManager::OnGameplayIsPaused,
                                 EventHandler::Bind(*this, &CharacterStepsAudio::OnGameplayIsPaused));
    EventManager::StartListening(EventManager::OnGameplayIsUnpaused,
                                 EventHandler::Bind(*this, &CharacterStepsAudio::OnGameplayIsUnpaused));
}

// Mirrors Start pair by pair; a listener left behind would stay bound to a component that is gone.
void CharacterStepsAudio::OnDestroy() {
    EventManager::StopListening(EventManager::OnGameplayIsPaused,
                                EventHandler::Bind(*this, &CharacterStepsAudio::OnGameplayIsPaused));
    EventManager::StopListening(EventManager::OnGameplayIsUnpaused,
                                EventHandler::Bind(*this, &CharacterStepsAudio::OnGameplayIsUnpaused));
}

void CharacterStepsAudio::OnStep() {
    if (mute_) return;
    // With no clip player in the scene the step passes silently.
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(stepSFX, stepVolume);
}

void CharacterStepsAudio::Reflect(engine::Fields<CharacterStepsAudio>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("stepVolume", &CharacterStepsAudio::stepVolume);
    fields.Field("stepSFX", &CharacterStepsAudio::stepSFX);
}

}  // namespace gloam
