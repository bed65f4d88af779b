#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// PNG files through libpng.
class PngFile {
public:
    // Written to a temporary file beside `path` and renamed, so a failed write leaves no torn picture.
    // Throws std::runtime_error naming the file when it cannot be written.
    static void Write(const std::string& path, const Picture& picture);
    // Throws std::runtime_error naming the file when it is missing or not a PNG picture.
    static Picture Read(const std::string& path);
};

}  // namespace engine
