#pragma once

#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/timeline/KeyEase.h"
#include "engine/timeline/TimelineTrack.h"

namespace engine {

class Transform;

// A local pose at a time; `ease` shapes the way from this key to the next.
struct TransformKey {
    float time = 0.0f;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    KeyEase ease = KeyEase::Linear;
    static void Reflect(Fields<TransformKey>& fields);
};

struct TransformPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Moves its object's local position, rotation and scale (each when its switch is on) between keys. Before the
// first key the object is left alone; after the last it holds the last key's pose.
class TransformTrack : public TimelineTrack {
public:
    std::vector<TransformKey> keys;
    bool position = true;
    bool rotation = true;
    bool scale = false;

    // None before the first key (or without keys).
    std::optional<TransformPose> PoseAt(double time) const;
    void ApplyTo(Transform& transform, double time) const;

    double EndTime() const override { return LastKeyTime(keys); }
    std::unique_ptr<TrackPlayer> CreatePlayer(GameObject& bound) const override;

    void OnAfterLoad() { SortKeys(keys); }
    static void Reflect(Fields<TransformTrack>& fields);
};

}  // namespace engine
