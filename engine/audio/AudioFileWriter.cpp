/*
 * Streams stereo floats into a 16-bit WAV through libsndfile. The handle lives in File, whose
 * destructor closes it, so Close, destruction and a failed constructor share one way out.
 */
#include "engine/audio/AudioFileWriter.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <stdexcept>

namespace engine {

struct AudioFileWriter::File {
    SNDFILE* handle = nullptr;
    ~File() {
        if (handle != nullptr) sf_close(handle);
    }
};

AudioFileWriter::AudioFileWriter(const std::filesystem::path& file, int sampleRate)
    : file_(std::make_unique<File>()), path_(file) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    file_->handle = sf_open(file.c_str(), SFM_WRITE, &info);
    if (file_->handle == nullptr) {
        // There is no handle after a failed open, so the null argument asks libsndfile for the
        // error of that open.
        throw std::runtime_error(fmt::format("cannot write the sound file '{}': {}", file.string(), sf_strerror(nullptr)));
    }
    // Samples beyond [-1, 1] clip instead of wrapping round to the other sign.
    sf_command(file_->handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

// Defined here, where File is complete, as unique_ptr needs to delete it.
AudioFileWriter::~AudioFileWriter() = default;

void AudioFileWriter::Write(std::span<const float> stereo) {
    // A write after Close does nothing, and framesWritten keeps its last count.
    if (file_ == nullptr || stereo.empty()) return;
    // libsndfile counts frames, not floats: 1600 samples are 800 stereo frames.
    const auto frames = static_cast<sf_count_t>(stereo.size() / 2);
    if (sf_writef_float(file_->handle, stereo.data(), frames) != frames) {
        throw std::runtime_error(
            fmt::format("cannot write the sound file '{}': {}", path_.string(), sf_strerror(file_->handle)));
    }
    frames_ += frames;
}

void AudioFileWriter::Close() { file_.reset(); }

}  // namespace engine
