/*
 * Stateless scalar routines for wrapping, angle stepping, damping, rounding and float-to-int
 * conversion. Angle steps go through DeltaAngle, which rests on Repeat, so the shorter way round
 * is decided in one place.
 */
#include "engine/math/Mathf.h"

namespace engine {

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // From 350 to 10 the delta is 20: a step of 30 returns 10, a step of 5 returns 355. Steps
    // build on current, so they are not wrapped back below 360.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // 10 to 350 wraps to 340, which becomes -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division below finite for a smoothTime of 0.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of exp(-x).
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float goal = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the distance the spring works on; goal keeps the real target, because target is moved
    // next.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Arriving (or already there) stops the spring exactly on the goal.
    if ((goal - current > 0.0f) == (output > goal)) {
        velocity = 0.0f;
        return goal;
    }
    return output;
}

float Mathf::Round(float f) {
    float floor = std::floor(f);
    float fraction = f - floor;
    if (fraction < 0.5f) return floor;
    if (fraction > 0.5f) return floor + 1.0f;
    // 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3) gives -2.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

int Mathf::ToIntSaturated(float integral) {
    if (std::isnan(integral)) return 0;
    constexpr float limit = 2147483648.0f;  // 2^31, exactly representable
    if (integral >= limit) return std::numeric_limits<int>::max();
    // Strict, because -2^31 itself fits in an int.
    if (integral < -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(integral);
}

}  // namespace engine
