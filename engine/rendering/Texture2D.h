#pragma once

#include <string>

namespace engine {

// A picture: headless, only its name and size in pixels. Shared by std::shared_ptr<const Texture2D>.
struct Texture2D {
    std::string name;
    int width = 0;
    int height = 0;
    // The picture file, for drawing; empty for textures made in code.
    std::string file{};
};

}  // namespace engine
