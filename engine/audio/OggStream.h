#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An Ogg Vorbis file decoded a block at a time, so a player holds only the frames it is about to mix, however
// long the track. Keeps at most two channels, as whole clips do.
class OggStream {
public:
    // Throws DataError naming `shownAs` when the file cannot be opened or is not Ogg Vorbis.
    OggStream(const std::filesystem::path& file, const std::string& shownAs);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }

    // Appends `count` frames from frame `first` on to `out` (interleaved, channels() per frame). Past the end
    // it goes on from the start when `loop`, with silence otherwise. Reading on from where the last read
    // ended decodes without seeking. Throws DataError when the file turns out damaged.
    void Read(std::int64_t first, std::size_t count, bool loop, std::vector<float>& out);

private:
    struct File;

    void Seek(std::int64_t frame);
    // Decodes up to `count` frames at the decoder's position; 0 at the end of the file.
    std::size_t Decode(std::size_t count, std::vector<float>& out);

    std::unique_ptr<File> file_;
    std::string shownAs_;
    int frequency_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
    // The frame the decoder reads next.
    std::int64_t next_ = 0;
};

}  // namespace engine
