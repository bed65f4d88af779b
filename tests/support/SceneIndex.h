#pragma once

#include <cstddef>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace gloam::testing {

// A shipped scene's build index: its place in the content's scene list; -1 when the list lacks it.
inline int BuildIndexOf(const std::string& scene) {
    std::ifstream file(GLOAM_SOURCE_DIR "/content/scenes/index.json");
    const nlohmann::json scenes = nlohmann::json::parse(file).at("scenes");
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].get<std::string>() == scene) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace gloam::testing
