#pragma once

#include "engine/assets/EnumDescription.h"

namespace engine {

// How a key's value moves towards the next key's.
enum class KeyEase { Linear, EaseIn, EaseOut, EaseInOut, Step };

inline EnumDescription<KeyEase> ReflectEnum(KeyEase) {
    return {"KeyEase",
            {{"Linear", KeyEase::Linear},
             {"EaseIn", KeyEase::EaseIn},
             {"EaseOut", KeyEase::EaseOut},
             {"EaseInOut", KeyEase::EaseInOut},
             {"Step", KeyEase::Step}}};
}

// The eased share of the way between two keys for `progress` in [0, 1] (clamped).
float ApplyKeyEase(KeyEase ease, float progress);

}  // namespace engine
