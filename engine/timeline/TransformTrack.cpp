/*
 * Samples a keyed pose at a given time and writes the enabled parts to a transform. The player
 * passes each step's end time to ApplyTo, which asks PoseAt for the pose and does nothing when
 * there is none. The pose depends on the time alone, so no state is carried from step to step.
 * Keys must be sorted by time, as OnAfterLoad leaves them.
 */
#include "engine/timeline/TransformTrack.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

class TransformPlayer final : public TrackPlayer {
public:
    TransformPlayer(const TransformTrack& track, GameObject& bound) : track_(track), bound_(bound) {}

    // The start of the step is ignored: a long frame that jumps over several keys still lands on
    // the right pose.
    void Advance(double, double to) override {
        if (GameObject* object = bound_.Get()) track_.ApplyTo(object->transform(), to);
    }

private:
    const TransformTrack& track_;
    Ref<GameObject> bound_;
};

}  // namespace

void TransformKey::Reflect(Fields<TransformKey>& fields) {
    fields.Field("time", &TransformKey::time);
    fields.Field("position", &TransformKey::position);
    fields.Field("rotation", &TransformKey::rotation);
    fields.Field("scale", &TransformKey::scale);
    fields.Field("ease", &TransformKey::ease);
}

std::optional<TransformPose> TransformTrack::PoseAt(double time) const {
    if (keys.empty() || time < keys.front().time) return std::nullopt;
    const TransformKey& last = keys.back();
    if (time >= last.time) return TransformPose{last.position, last.rotation, last.scale};
    // Here the time is at or after the first key and before the last, so there are at least two
    // keys and the search stops at the last one at the latest. With keys at 1, 3, 3 and 5, time 3
    // gives the pair (second 3, 5), so of keys sharing a time the later one wins.
    std::size_t next = 1;
    while (keys[next].time <= time) ++next;
    const TransformKey& from = keys[next - 1];
    const TransformKey& to = keys[next];
    const float span = to.time - from.time;
    // Keys at 2 and 6 sampled at 3 give 0.25 before easing; the ease is that of the earlier key.
    const float t = ApplyKeyEase(from.ease, span > 0.0f ? static_cast<float>((time - from.time) / span) : 1.0f);
    return TransformPose{Vector3::LerpUnclamped(from.position, to.position, t),
                         Quaternion::Slerp(from.rotation, to.rotation, t),
                         Vector3::LerpUnclamped(from.scale, to.scale, t)};
}

void TransformTrack::ApplyTo(Transform& transform, double time) const {
    std::optional<TransformPose> pose = PoseAt(time);
    if (!pose) return;
    if (position) transform.SetLocalPosition(pose->position);
    if (rotation) transform.SetLocalRotation(pose->rotation);
    if (scale) transform.SetLocalScale(pose->scale);
}

std::unique_ptr<TrackPlayer> TransformTrack::CreatePlayer(GameObject& bound) const {
    return std::make_unique<TransformPlayer>(*this, bound);
}

void TransformTrack::Reflect(Fields<TransformTrack>& fields) {
    fields.Base<TimelineTrack>();
    fields.Field("keys", &TransformTrack::keys);
    fields.Field("position", &TransformTrack::position);
    fields.Field("rotation", &TransformTrack::rotation);
    fields.Field("scale", &TransformTrack::scale);
}

}  // namespace engine
