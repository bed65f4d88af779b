#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

// Turns its object every frame about its own axes, by a rate in degrees per second per axis.
class AutoRotator final : public Behaviour {
public:
    Vector3 degreesPerSecond;
    // Keeps turning while the game is paused or slowed.
    bool useUnscaledTime = false;

    void Update() override;

    static void Reflect(Fields<AutoRotator>& fields);
};

}  // namespace engine
