#pragma once

#include <string>

namespace engine {

// A picture: headless, only its name and size in pixels. Shared by std::shared_ptr<const Texture2D>; data files
// name it by its content path (its .png).
struct Texture2D {
    std::string name;
    int width = 0;
    int height = 0;
    // The picture file, for drawing; empty for textures made in code.
    std::string file{};
    // Its content path ("resources/ui/noise"); empty for textures made in code (they have no data-file form).
    std::string path{};
};

}  // namespace engine
