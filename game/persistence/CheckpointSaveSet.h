#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/save/SaveStore.h"

namespace gloam {

// The files of one checkpoint save written and read as one set. Each file is replaced atomically on its own,
// so a crash between two files would pair a new file with an old one; to rule that out every file carries the
// set's generation and scene, and the keys it had in the set before. A read takes the newest generation that
// every file holds whole, for the scene being loaded, and warns when that is an older one.
class CheckpointSaveSet {
public:
    static constexpr const char* kSetKey = "SaveSet";
    static constexpr const char* kPreviousKey = "PreviousSaveSet";

    struct Part {
        std::string file;
        // The keys of the set in this file, with their new values.
        nlohmann::json values = nlohmann::json::object();
    };
    struct Keys {
        std::string file;
        std::vector<std::string> keys;
    };

    // One commit per file, in order.
    static void Write(engine::SaveStore& store, int sceneBuildIndex, const std::vector<Part>& parts);
    // The values of each file (an object of the requested keys), in order; none, with a warning naming the
    // files, when no whole set of that scene is there.
    static std::optional<std::vector<nlohmann::json>> Read(engine::SaveStore& store, int sceneBuildIndex,
                                                           const std::vector<Keys>& files);
};

}  // namespace gloam
