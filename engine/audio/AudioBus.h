#pragma once

#include "engine/assets/EnumDescription.h"

namespace engine {

// Where a source's sound goes in the mix; each bus can be silenced on its own (the sound and music switches).
enum class AudioBus { Effects, Music };

inline EnumDescription<AudioBus> ReflectEnum(AudioBus) {
    return {"AudioBus", {{"Effects", AudioBus::Effects}, {"Music", AudioBus::Music}}};
}

}  // namespace engine
