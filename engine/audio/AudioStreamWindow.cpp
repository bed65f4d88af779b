/*
 * Keeps a sliding run of decoded frames between mixes. Frames drops what lies before the requested
 * frame, then has the OggStream append what is lacking, so steady playback decodes each stretch
 * once.
 */
#include "engine/audio/AudioStreamWindow.h"

namespace engine {

AudioStreamWindow::AudioStreamWindow(const AudioClip& clip)
    : stream_(clip.streamFile, clip.path.empty() ? clip.streamFile.string() : clip.path) {
    window_.name = clip.name;
    window_.frequency = stream_.frequency();
    window_.channels = stream_.channels();
}

const AudioClip& AudioStreamWindow::Frames(std::int64_t first, std::size_t count, bool loop) {
    const auto held = static_cast<std::int64_t>(window_.frames());
    // A looping play that wrapped round reads on in the window's own numbering, past the clip's end.
    std::int64_t at = first;
    if (loop && at < first_) at += stream_.frames();
    // A jump outside the held run empties the window. Starting exactly at its end keeps nothing
    // either, but still reads on in order.
    if (at < first_ || at > first_ + held) {
        window_.samples.clear();
        first_ = first;
        at = first;
    }
    window_.samples.erase(window_.samples.begin(),
                          window_.samples.begin() + static_cast<std::ptrdiff_t>((at - first_) * window_.channels));
    const std::size_t kept = window_.frames();
    // With 1000 looping frames and a window from 900, a request for frame 50 becomes 1050: 150
    // frames are dropped and the window is renumbered from 50.
    first_ = loop && at >= stream_.frames() ? at - stream_.frames() : at;
    if (kept < count) stream_.Read(first_ + static_cast<std::int64_t>(kept), count - kept, loop, window_.samples);
    return window_;
}

}  // namespace engine
