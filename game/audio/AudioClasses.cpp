#include "game/audio/AudioClasses.h"

namespace gloam {

void RegisterAudioClasses() {
    // Nothing yet.
}

}  // namespace gloam
