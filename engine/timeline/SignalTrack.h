#pragma once

#include <string>
#include <vector>

#include "engine/timeline/TimelineTrack.h"

namespace engine {

// A call of a named operation at a time, with the arguments an animation event carries.
struct SignalKey {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    static void Reflect(Fields<SignalKey>& fields);
};

// As the play passes each key, calls the handlers registered under its function name by the animation event
// receivers on its object (engine/animation/AnimationEventReceiver.h); a key nothing receives is warned of.
class SignalTrack final : public TimelineTrack {
public:
    std::vector<SignalKey> keys;

    double EndTime() const override { return LastKeyTime(keys); }
    std::unique_ptr<TrackPlayer> CreatePlayer(GameObject& bound) const override;

    void OnAfterLoad() { SortKeys(keys); }
    static void Reflect(Fields<SignalTrack>& fields);
};

}  // namespace engine
