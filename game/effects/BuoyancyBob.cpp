/*
 * Moves a transform on a sine wave around a rest pose. Awake records that pose and derives a
 * frequency from BobSeed, and Start joins the batch updates only when a BatchUpdater exists.
 * BatchUpdate works out the whole pose from the clock and the rest pose each time, so nothing
 * accumulates and a skipped update causes no drift.
 */
#include "game/effects/BuoyancyBob.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/BatchUpdater.h"

namespace gloam {
namespace {

// FNV-1a over the object's path and rest position, mixed with the run's seed: each bob gets its own
// frequency, the same in every run of a seed, without a draw from the game's random sequence.
std::uint32_t BobSeed(const engine::GameObject& object, engine::Vector3 position) {
    std::uint32_t hash = 2166136261u ^ engine::Application::Current().options().seed;
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    };
    std::string path = object.Path();
    mix(path.data(), path.size());
    // The position tells apart bobs whose paths are the same.
    mix(&position, sizeof(position));
    return hash;
}

}  // namespace

void BuoyancyBob::Awake() {
    if (!selfTransform) selfTransform = engine::Ref<engine::Transform>(transform());
    engine::Transform& bobbing = *selfTransform;
    restPosition_ = bobbing.localPosition();
    restRotation_ = bobbing.localRotation();
    engine::RandomGenerator generator(BobSeed(gameObject(), restPosition_));
    // Maps the full 32-bit range onto the frequency: 0 gives 0.3, the middle about 1.65 and the
    // largest value 3. One full bob thus takes from about 21 seconds down to about 2.1.
    randomFrequency_ = 0.3f + static_cast<float>(generator.NextUInt() / 4294967295.0) * 2.7f;
}

void BuoyancyBob::Start() {
    if (BatchUpdater::Instance()) BatchUpdateBehavior::Start();
}

void BuoyancyBob::BatchUpdate() {
    engine::Transform* bobbing = selfTransform.Get();
    if (bobbing == nullptr) return;
    float t = useUnscaledTime ? engine::Time::unscaledTime() : engine::Time::time();
    // One sine drives both motions, so height and tilt peak together: at s = 1 the default
    // strengths give 0.1 units up and 4 degrees about x and z, at s = -1 the opposite.
    float s = std::sin(t * randomFrequency_);
    bobbing->SetLocalPosition(restPosition_ + engine::Vector3(0.0f, s * positionStrength, 0.0f));
    float tilt = s * rotationStrength;
    bobbing->SetLocalRotation(engine::Quaternion::Euler(tilt, 0.0f, tilt) * restRotation_);
}

void BuoyancyBob::Reflect(engine::Fields<BuoyancyBob>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("selfTransform", &BuoyancyBob::selfTransform);
    fields.Field("positionStrength", &BuoyancyBob::positionStrength);
    fields.Field("rotationStrength", &BuoyancyBob::rotationStrength);
    fields.Field("useUnscaledTime", &BuoyancyBob::useUnscaledTime);
}

}  // namespace gloam
