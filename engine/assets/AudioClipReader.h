#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Decodes a sound file (WAV, or Ogg Vorbis) into a clip of float samples, kept as mono or stereo: further
// channels are dropped. DataError naming the file when it cannot be read, holds no sound, or runs longer
// than kMaxSeconds.
class AudioClipReader {
public:
    static constexpr double kMaxSeconds = 600.0;
    // Ogg files longer than this are streamed as they play rather than decoded whole.
    static constexpr double kStreamAboveSeconds = 8.0;

    // `shownAs` names the file in messages (its content path).
    static AudioClip Read(const std::filesystem::path& file, const std::string& shownAs);
    // A streamed clip: only the file's header is read here, of any length.
    static AudioClip ReadStreamed(const std::filesystem::path& file, const std::string& shownAs);
    // Streamed for a long Ogg file, decoded whole otherwise.
    static AudioClip Load(const std::filesystem::path& file, const std::string& shownAs);
};

}  // namespace engine
