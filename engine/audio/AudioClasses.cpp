/*
 * Registers AudioSource as a component class once RegisterAudioClasses is called.
 */
#include "engine/audio/AudioClasses.h"

#include "engine/assets/Reflection.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioClasses() {
    GLOAM_REGISTER_COMPONENT(AudioSource);
}

}  // namespace engine
