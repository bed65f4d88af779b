#pragma once

#include <string>
#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/timeline/TimelineTrack.h"

namespace engine {

// What a key does to the animator: sets a trigger, a bool (value != 0), a float or an integer parameter, or
// plays the named state on `layer`.
enum class AnimatorKeyKind { Trigger, Bool, Float, Integer, State };

inline EnumDescription<AnimatorKeyKind> ReflectEnum(AnimatorKeyKind) {
    return {"AnimatorKeyKind",
            {{"Trigger", AnimatorKeyKind::Trigger},
             {"Bool", AnimatorKeyKind::Bool},
             {"Float", AnimatorKeyKind::Float},
             {"Integer", AnimatorKeyKind::Integer},
             {"State", AnimatorKeyKind::State}}};
}

struct AnimatorKey {
    float time = 0.0f;
    AnimatorKeyKind kind = AnimatorKeyKind::Trigger;
    std::string name;
    float value = 0.0f;
    int layer = -1;
    static void Reflect(Fields<AnimatorKey>& fields);
};

// Sets parameters of, or plays states on, the animator of its object as the play passes each key.
class AnimatorTrack final : public TimelineTrack {
public:
    std::vector<AnimatorKey> keys;

    double EndTime() const override { return LastKeyTime(keys); }
    std::unique_ptr<TrackPlayer> CreatePlayer(GameObject& bound) const override;

    void OnAfterLoad() { SortKeys(keys); }
    static void Reflect(Fields<AnimatorTrack>& fields);
};

}  // namespace engine
