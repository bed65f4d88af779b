#pragma once

#include <filesystem>
#include <memory>
#include <span>

namespace engine {

// Writes a stream of interleaved stereo float samples to a 16-bit WAV file as it comes, so the mix of any run
// (headless too) can be listened to and checked. The file is complete once the writer is closed or destroyed.
class AudioFileWriter {
public:
    // Throws std::runtime_error naming the file when it cannot be created.
    AudioFileWriter(const std::filesystem::path& file, int sampleRate);
    ~AudioFileWriter();
    AudioFileWriter(const AudioFileWriter&) = delete;
    AudioFileWriter& operator=(const AudioFileWriter&) = delete;

    // Throws std::runtime_error when the disk refuses the samples.
    void Write(std::span<const float> stereo);
    void Close();
    long long framesWritten() const { return frames_; }

private:
    struct File;
    std::unique_ptr<File> file_;
    std::filesystem::path path_;
    long long frames_ = 0;
};

}  // namespace engine
