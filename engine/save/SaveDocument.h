#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The bytes of one save file: {"format": 1, "values": {key: value, ...}}.
class SaveDocument {
public:
    static constexpr std::uint64_t kFormat = 1;
    // Deeper content is refused: copying and writing JSON recurse, and no save record nests this far.
    static constexpr int kMaxDepth = 64;

    enum class Status { Ok, Damaged, Newer };

    struct Parsed {
        Status status = Status::Ok;
        nlohmann::json values = nlohmann::json::object();
        std::string problem;  // why the file is damaged or newer
    };

    static Parsed Parse(std::string_view bytes);
    // Throws nlohmann::json::type_error when a string is not valid UTF-8.
    static std::string Serialize(const nlohmann::json& values);
};

}  // namespace engine
