/*
 * Turns a file or a text into a JSON document and recasts file-system and parser failures as
 * DataError. Read checks the size before loading, then hands the whole text to Parse.
 */
#include "engine/assets/JsonFile.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/assets/DataError.h"

namespace engine {
namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the rest is what a reader needs.
std::string WithoutExceptionTag(const std::string& message) {
    // The tag must open the message, and what follows its "] " is kept; a message without the tag
    // comes back whole.
    std::size_t end = message.find("] ");
    return message.rfind("[json.exception.", 0) == 0 && end != std::string::npos ? message.substr(end + 2) : message;
}

}  // namespace

nlohmann::json JsonFile::Read(const std::filesystem::path& file) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw DataError(fmt::format("cannot be read: {}", error.message()));
    // 64u << 20 is 67108864 bytes; a file of exactly that size still passes.
    if (size > kMaxBytes) throw DataError(fmt::format("is larger than {} bytes", kMaxBytes));
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError("cannot be opened");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str());
}

nlohmann::json JsonFile::Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DataError("not valid JSON: " + WithoutExceptionTag(e.what()));
    }
}

}  // namespace engine
