/*
 * Turns the bytes of a save file into its values and back. Parsing reports damage or a newer
 * format as a status with a problem text, testing syntax, depth, format number and values in that
 * order.
 */
#include "engine/save/SaveDocument.h"

#include <fmt/format.h>

namespace engine {

namespace {

SaveDocument::Parsed Damaged(std::string problem) {
    return {.status = SaveDocument::Status::Damaged, .values = nlohmann::json::object(), .problem = std::move(problem)};
}

}  // namespace

SaveDocument::Parsed SaveDocument::Parse(std::string_view bytes) {
    bool tooDeep = false;
    auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) tooDeep = true;
        // Once the limit is passed, false makes the parser discard what follows instead of
        // building it. The document may then be incomplete, so the flag is tested before anything
        // is read from it.
        return !tooDeep;
    };
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(bytes.begin(), bytes.end(), limitDepth);
    } catch (const nlohmann::json::exception& error) {  // parse errors, and out_of_range for numbers like 1e400
        return Damaged(fmt::format("not JSON: {}", error.what()));
    }
    if (tooDeep) return Damaged(fmt::format("nested deeper than {} levels", kMaxDepth));
    if (!document.is_object()) return Damaged(fmt::format("expected an object, found {}", document.type_name()));

    auto format = document.find("format");
    // 0, -1, 1.0 and "1" all fail here; only an unsigned integer passes.
    if (format == document.end() || !format->is_number_unsigned() || format->get<std::uint64_t>() == 0) {
        return Damaged("\"format\" is missing or not a positive integer");
    }
    // Tested before "values", so a newer file that lacks that object counts as newer, not damaged.
    if (format->get<std::uint64_t>() > kFormat) {
        return {.status = Status::Newer,
                .values = nlohmann::json::object(),
                .problem = fmt::format("format {} is newer than {}", format->get<std::uint64_t>(), kFormat)};
    }
    auto values = document.find("values");
    if (values == document.end() || !values->is_object()) return Damaged("\"values\" is missing or not an object");
    return {.status = Status::Ok, .values = std::move(*values), .problem = {}};
}

std::string SaveDocument::Serialize(const nlohmann::json& values) {
    return fmt::format("{{\"format\": {}, \"values\": {}}}\n", kFormat, values.dump(2));
}

}  // namespace engine
