/*
 * Turns a sound file into an AudioClip, either with its samples in memory or as a streamed clip
 * that carries just its format, length and path. Load picks between the two: Read decodes through
 * libsndfile, while ReadStreamed takes the figures from an OggStream and stores no samples.
 * Problems found by Read leave through Fail as a DataError with the display name.
 */
#include "engine/assets/AudioClipReader.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/DataError.h"
#include "engine/audio/OggStream.h"

namespace engine {

namespace {

struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, SoundFileCloser>;

[[noreturn]] void Fail(const std::string& file, std::string_view problem) {
    throw DataError(fmt::format("sound file '{}' cannot be read: {}", file, problem));
}

// A damaged file may decode to anything; the mix expects finite samples within [-1, 1].
float Clean(float sample) { return std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f; }

}  // namespace

AudioClip AudioClipReader::Read(const std::filesystem::path& file, const std::string& shownAs) {
    SF_INFO info{};
    SoundFile sound(sf_open(file.c_str(), SFM_READ, &info));
    if (sound == nullptr) Fail(shownAs, sf_strerror(nullptr));
    if (info.channels <= 0 || info.samplerate <= 0) Fail(shownAs, "it has no channels or no sample rate");
    const int kept = std::min(info.channels, 2);
    const auto maxFrames = static_cast<std::size_t>(kMaxSeconds * info.samplerate);
    AudioClip clip;
    clip.frequency = info.samplerate;
    clip.channels = kept;
    // Read in blocks rather than trusting the header's frame count with one allocation.
    constexpr sf_count_t kBlockFrames = 4096;
    // libsndfile interleaves all channels of the file, so block size and stride use info.channels,
    // not kept. In a 6-channel file frame 2 starts at float 12, and floats 12 and 13 are stored.
    std::vector<float> block(static_cast<std::size_t>(kBlockFrames * info.channels));
    for (;;) {
        const sf_count_t read = sf_readf_float(sound.get(), block.data(), kBlockFrames);
        if (read <= 0) break;
        for (sf_count_t frame = 0; frame < read; ++frame) {
            const float* in = block.data() + frame * info.channels;
            for (int channel = 0; channel < kept; ++channel) clip.samples.push_back(Clean(in[channel]));
        }
        if (clip.frames() > maxFrames) Fail(shownAs, fmt::format("it is longer than {} s", kMaxSeconds));
    }
    // The loop ends alike at the end of the file and on a decoding error; this check tells them
    // apart, so a broken file is not returned as a shorter clip.
    if (sf_error(sound.get()) != SF_ERR_NO_ERROR) Fail(shownAs, sf_strerror(sound.get()));
    if (clip.samples.empty()) Fail(shownAs, "it holds no sound");
    // Divided as double because a float cannot hold every frame count above 16,777,216.
    clip.length = static_cast<float>(static_cast<double>(clip.frames()) / clip.frequency);
    return clip;
}

AudioClip AudioClipReader::ReadStreamed(const std::filesystem::path& file, const std::string& shownAs) {
    OggStream stream(file, shownAs);
    AudioClip clip;
    clip.frequency = stream.frequency();
    clip.channels = stream.channels();
    clip.streamFile = file;
    clip.streamFrames = stream.frames();
    clip.length = static_cast<float>(static_cast<double>(clip.streamFrames) / clip.frequency);
    return clip;
}

AudioClip AudioClipReader::Load(const std::filesystem::path& file, const std::string& shownAs) {
    if (file.extension() != ".ogg") return Read(file, shownAs);
    AudioClip streamed = ReadStreamed(file, shownAs);
    // The length is known only after opening the file, so a short Ogg is opened twice. One of
    // exactly 8 s is decoded whole.
    return streamed.length > kStreamAboveSeconds ? streamed : Read(file, shownAs);
}

}  // namespace engine
