/*
 * Registers the music manager and the footsteps as components, and the cutscene sound as a record,
 * with the engine's reflection.
 */
#include "game/audio/AudioClasses.h"

#include "engine/assets/Reflection.h"
#include "game/audio/CharacterStepsAudio.h"
#include "game/audio/GameMusicManager.h"
#include "game/audio/TimelineAudioData.h"

namespace gloam {

void RegisterAudioClasses() {
    GLOAM_REGISTER_COMPONENT(GameMusicManager);
    GLOAM_REGISTER_COMPONENT(CharacterStepsAudio);
    GLOAM_REGISTER_RECORD(TimelineAudioData);
}

}  // namespace gloam
