#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A sound: its name and length in seconds, and, when it was read from a file, its samples, or for a long track
// the file its players stream from. A clip made in code with a length only plays as silence.
struct AudioClip {
    AudioClip() = default;
    AudioClip(std::string clipName, float seconds) : name(std::move(clipName)), length(seconds) {}

    std::string name;
    float length = 0.0f;
    // The content path it was read from ("resources/sounds/hit"); empty for a clip made at run time.
    std::string path;
    int frequency = 0;
    // 1 (mono) or 2 (stereo, interleaved left then right).
    int channels = 1;
    std::vector<float> samples;
    // Set for a streamed clip: `samples` stay empty and each player decodes from this file as it plays.
    std::filesystem::path streamFile;
    std::int64_t streamFrames = 0;

    bool streamed() const { return !streamFile.empty(); }

    // Sample frames (one sample per channel each).
    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

}  // namespace engine
