/*
 * Decodes an Ogg Vorbis file piece by piece into interleaved floats of one or two channels. Read
 * splits a request at the clip's end, wrapping or padding with silence, and calls Seek only when
 * the wanted frame is not next_, the one the decoder stands at. Decode moves next_ along as it
 * appends. Failures are thrown as DataError.
 */
#include "engine/audio/OggStream.h"

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/DataError.h"

namespace engine {

struct OggStream::File {
    OggVorbis_File vorbis{};
    // Set only after ov_fopen succeeds, as a failed open leaves nothing to clear. The later checks
    // in the constructor can throw and still have the file closed.
    bool open = false;
    ~File() {
        if (open) ov_clear(&vorbis);
    }
};

namespace {

// A damaged file may decode to anything; the mix expects finite samples within [-1, 1].
float Clean(float sample) { return std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f; }

}  // namespace

OggStream::OggStream(const std::filesystem::path& file, const std::string& shownAs)
    : file_(std::make_unique<File>()), shownAs_(shownAs) {
    auto fail = [&](std::string_view problem) {
        return DataError(fmt::format("sound file '{}' cannot be streamed: {}", shownAs, problem));
    };
    if (ov_fopen(file.c_str(), &file_->vorbis) != 0) throw fail("it is not an Ogg Vorbis file");
    file_->open = true;
    const vorbis_info* info = ov_info(&file_->vorbis, -1);
    if (info == nullptr || info->channels <= 0 || info->rate <= 0) throw fail("it has no channels or no sample rate");
    const ogg_int64_t total = ov_pcm_total(&file_->vorbis, -1);
    if (total <= 0) throw fail("it holds no sound");
    frequency_ = static_cast<int>(info->rate);
    // Channels beyond the second are dropped, not mixed in.
    channels_ = std::min(info->channels, 2);
    frames_ = total;
}

OggStream::~OggStream() = default;

// Appends exactly `count` frames to `out` unless it throws; what was appended before a throw stays
// there.
void OggStream::Read(std::int64_t first, std::size_t count, bool loop, std::vector<float>& out) {
    first = std::max<std::int64_t>(first, 0);
    std::int64_t at = loop ? first % frames_ : first;
    while (count > 0) {
        if (at >= frames_) {
            if (!loop) {
                out.insert(out.end(), count * static_cast<std::size_t>(channels_), 0.0f);
                return;
            }
            at = 0;
        }
        if (at != next_) Seek(at);
        // Stops at the clip's end so that no run crosses the loop point: 250 frames from 900 of
        // 1000 are read as 100, then 150 from the start.
        const std::size_t wanted = std::min<std::size_t>(count, static_cast<std::size_t>(frames_ - at));
        const std::size_t got = Decode(wanted, out);
        // A file shorter than its header said ends here.
        if (got == 0) {
            // Without this an empty decode at the start would set the length to 0, and a looping
            // read would never end.
            if (at == 0) throw DataError(fmt::format("sound file '{}' cannot be streamed: it holds no sound", shownAs_));
            // The shorter length holds for later reads too. The next pass finds `at` at the end
            // and wraps or pads.
            frames_ = at;
            continue;
        }
        at += static_cast<std::int64_t>(got);
        count -= got;
    }
}

void OggStream::Seek(std::int64_t frame) {
    if (ov_pcm_seek(&file_->vorbis, frame) != 0) {
        throw DataError(fmt::format("sound file '{}' cannot be streamed: it cannot seek to frame {}", shownAs_, frame));
    }
    next_ = frame;
}

std::size_t OggStream::Decode(std::size_t count, std::vector<float>& out) {
    std::size_t done = 0;
    while (done < count) {
        float** pcm = nullptr;
        int section = 0;
        // The decoder may return fewer frames than asked for, hence the loop. It hands out one
        // array per channel, which is interleaved below.
        const long read = ov_read_float(&file_->vorbis, &pcm, static_cast<int>(std::min<std::size_t>(count - done, 4096)),
                                        &section);
        // A gap in the data is not fatal; decoding goes on after it.
        if (read == OV_HOLE) continue;
        if (read < 0) {
            throw DataError(fmt::format("sound file '{}' cannot be streamed: it is damaged", shownAs_));
        }
        if (read == 0) break;
        for (long frame = 0; frame < read; ++frame) {
            for (int channel = 0; channel < channels_; ++channel) out.push_back(Clean(pcm[channel][frame]));
        }
        done += static_cast<std::size_t>(read);
        next_ += read;
    }
    return done;
}

}  // namespace engine
