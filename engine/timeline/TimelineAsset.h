#pragma once

#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/timeline/TimelineTrack.h"

namespace engine {

// A cutscene clip (content/assets/.../*.json, class "TimelineAsset"): tracks on one time line, each a record
// with its "class" (ActivationTrack, TransformTrack, CameraTrack, AnimatorTrack, AudioTrack, SignalTrack).
class TimelineAsset final : public DataAsset {
public:
    // Seconds; the clip lasts at least until its last key.
    float duration = 0.0f;
    std::vector<std::shared_ptr<TimelineTrack>> tracks;

    double Duration() const;

    static void Reflect(Fields<TimelineAsset>& fields);
};

}  // namespace engine
