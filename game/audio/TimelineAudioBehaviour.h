#pragma once

#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/timeline/TimelineTrack.h"

namespace gloam {

// One play of a cutscene's sound clip: it sounds when the play passes the clip's start.
class TimelineAudioBehaviour final : public engine::TrackPlayer {
public:
    TimelineAudioBehaviour(std::shared_ptr<const engine::AudioClip> clip, double start)
        : audioClip(std::move(clip)), start_(start) {}

    std::shared_ptr<const engine::AudioClip> audioClip;

    void Advance(double from, double to) override;

private:
    double start_;
};

}  // namespace gloam
