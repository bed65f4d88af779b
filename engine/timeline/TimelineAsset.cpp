#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

#include "engine/assets/Reflection.h"

namespace engine {

// Takes the larger of the authored length, with negatives counted as 0, and the latest track end:
// 5 seconds with a last key at 7.5 gives 7.5. Null tracks are skipped.
double TimelineAsset::Duration() const {
    double end = std::max(0.0, static_cast<double>(duration));
    for (const auto& track : tracks) {
        if (track != nullptr) end = std::max(end, track->EndTime());
    }
    return end;
}

void TimelineAsset::Reflect(Fields<TimelineAsset>& fields) {
    fields.Field("duration", &TimelineAsset::duration);
    fields.Field("tracks", &TimelineAsset::tracks);
}

}  // namespace engine
