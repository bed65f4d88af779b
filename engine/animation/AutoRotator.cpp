/*
 * Turns the object a little each frame by a per-axis rate times the frame's seconds, doing nothing
 * for a zero rate or no elapsed time.
 */
#include "engine/animation/AutoRotator.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void AutoRotator::Update() {
    float seconds = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (seconds <= 0.0f || degreesPerSecond.sqrMagnitude() == 0.0f) return;
    // Multiplying on the right turns about the object's own axes; 90 degrees per second over 0.02
    // s adds 1.8.
    transform().SetLocalRotation(transform().localRotation() * Quaternion::Euler(degreesPerSecond * seconds));
}

void AutoRotator::Reflect(Fields<AutoRotator>& fields) {
    fields.Base<Behaviour>();
    fields.Field("degreesPerSecond", &AutoRotator::degreesPerSecond);
    fields.Field("useUnscaledTime", &AutoRotator::useUnscaledTime);
}

}  // namespace engine
