#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// Reading JSON text. Errors are DataErrors saying what is wrong (for bad syntax, where); the caller adds the
// file's name.
class JsonFile {
public:
    static constexpr std::uintmax_t kMaxBytes = 64u << 20;

    static nlohmann::json Read(const std::filesystem::path& file);
    static nlohmann::json Parse(std::string_view text);
};

}  // namespace engine
