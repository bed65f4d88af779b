#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

template <class T>
class Fields;

// A directional light shining along its object's forward axis. The scene is lit by the first enabled one;
// `ambient` is the light every surface gets from all sides.
class Light final : public Behaviour {
public:
    Color color = Color::white();
    float intensity = 1.0f;
    Color ambient{0.35f, 0.35f, 0.4f, 1.0f};

    static void Reflect(Fields<Light>& fields);
};

}  // namespace engine
