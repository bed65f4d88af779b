#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggStream.h"

namespace engine {

// The frames of a streamed clip that one player mixes next: decoded as playback reaches them and dropped once
// it has passed, so it holds about one mix's worth however long the track is.
class AudioStreamWindow {
public:
    // Opens the clip's file; DataError when it cannot be streamed.
    explicit AudioStreamWindow(const AudioClip& clip);

    // The clip's frames from `first` on, at least `count` of them, as a clip of samples whose frame 0 is `first`.
    // Past the end the clip starts again when `loop`, and is silent otherwise.
    const AudioClip& Frames(std::int64_t first, std::size_t count, bool loop);
    std::size_t heldFrames() const { return window_.frames(); }

private:
    OggStream stream_;
    AudioClip window_;
    // The clip frame of the window's first frame; may run past the clip's end when looping.
    std::int64_t first_ = 0;
};

}  // namespace engine
