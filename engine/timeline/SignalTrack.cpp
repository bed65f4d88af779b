/*
 * Turns signal keys into animation events as a play passes them. The track makes a player for its
 * bound object, and the player picks the keys in each step's time range and sends them one by one.
 * Nothing is remembered between steps, so a key fires once only as long as successive ranges join
 * without overlapping: a key at 2.0 fires in (1.9, 2.0] and not in (2.0, 2.1].
 */
#include "engine/timeline/SignalTrack.h"

#include <fmt/format.h>

#include "engine/animation/AnimationEventDispatch.h"
#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void Send(GameObject& object, const SignalKey& key) {
    AnimationEvent event = NamedEvent(key.functionName);
    event.time = key.time;
    event.intParameter = key.intParameter;
    event.floatParameter = key.floatParameter;
    event.stringParameter = key.stringParameter;
    if (DeliverAnimationEvent(object, event) > 0) return;
    Log::Warning(fmt::format("Signal '{}' has no receiver on {}", key.functionName, object.DebugName()));
}

class SignalPlayer final : public TrackPlayer {
public:
    SignalPlayer(const SignalTrack& track, GameObject& bound) : track_(track), bound_(bound) {}

    void Advance(double from, double to) override {
        ForEachKeyIn(track_.keys, from, to, [this](const SignalKey& key) {
            // Looked up again for each key, as the handlers of an earlier key in the same step may
            // have destroyed the object.
            if (GameObject* object = bound_.Get()) Send(*object, key);
        });
    }

private:
    // Refers into the clip, which must therefore outlive the player.
    const SignalTrack& track_;
    Ref<GameObject> bound_;
};

}  // namespace

void SignalKey::Reflect(Fields<SignalKey>& fields) {
    fields.Field("time", &SignalKey::time);
    fields.Field("functionName", &SignalKey::functionName);
    fields.Field("stringParameter", &SignalKey::stringParameter);
    fields.Field("floatParameter", &SignalKey::floatParameter);
    fields.Field("intParameter", &SignalKey::intParameter);
}

std::unique_ptr<TrackPlayer> SignalTrack::CreatePlayer(GameObject& bound) const {
    return std::make_unique<SignalPlayer>(*this, bound);
}

void SignalTrack::Reflect(Fields<SignalTrack>& fields) {
    fields.Base<TimelineTrack>();
    fields.Field("keys", &SignalTrack::keys);
}

}  // namespace engine
