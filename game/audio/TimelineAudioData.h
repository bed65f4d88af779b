#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/timeline/TimelineTrack.h"

namespace gloam {

// A cutscene's sound: played once through the one-shot player when the play reaches `time`, so it keeps quiet
// while sound effects are off, whatever the music switch says.
class TimelineAudioData final : public engine::TimelineTrack {
public:
    // Seconds into the cutscene at which the clip starts.
    float time = 0.0f;
    std::shared_ptr<const engine::AudioClip> audioClip;

    double EndTime() const override { return time; }
    std::unique_ptr<engine::TrackPlayer> CreatePlayer(engine::GameObject& bound) const override;

    static void Reflect(engine::Fields<TimelineAudioData>& fields);
};

}  // namespace gloam
