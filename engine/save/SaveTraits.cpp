#include "engine/save/SaveTraits.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <cstdlib>

namespace engine::save_detail {

namespace {

// A short rendering of a scalar for error messages; containers are named by their type alone.
std::string Preview(const nlohmann::json& value) {
    if (!value.is_primitive() || value.is_null()) return {};
    constexpr std::size_t kMaxLength = 40;
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

template <class T>
T ParseKey(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) ThrowOutOfRange(nlohmann::json(text));
    if (error != std::errc() || stop != end || text.empty()) ThrowMismatch("an integer map key", nlohmann::json(text));
    return value;
}

}  // namespace

void ThrowMismatch(const char* expected, const nlohmann::json& found) {
    std::string preview = Preview(found);
    throw SaveValueError(fmt::format("expected {}, found {}{}{}", expected, found.type_name(), preview.empty() ? "" : " ", preview));
}

void ThrowOutOfRange(const nlohmann::json& found) {
    throw SaveValueError(fmt::format("value {} is out of range", Preview(found)));
}

std::string Index(std::size_t index) { return fmt::format("[{}]", index); }

nlohmann::json FloatToJson(float value) {
    std::string text = fmt::format("{}", value);
    double shortest = std::strtod(text.c_str(), nullptr);
    // Read through a double the shortest text rarely lands on a neighbour (7.038531e-26): keep the exact value.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

float FloatFromJson(double value, const nlohmann::json& json) {
    constexpr float kMax = std::numeric_limits<float>::max();
    if (!std::isfinite(value) || std::fabs(value) <= kMax) return static_cast<float>(value);
    // The shortest text of the largest float reads as a double just above it; within half a step it is that
    // float. Converting a finite double beyond the float range is undefined behaviour.
    if (std::fabs(value) < double(kMax) + std::ldexp(1.0, 103)) return value > 0 ? kMax : -kMax;
    ThrowOutOfRange(json);
}

// Save data names assets by stable id; scene objects by the running application's stable ids.
JsonContext SaveContext() {
    JsonContext context;
    context.assetIds = true;
    context.skipUnknownFields = true;
    return context;
}

std::int64_t ParseSignedKey(const std::string& text) { return ParseKey<std::int64_t>(text); }

std::uint64_t ParseUnsignedKey(const std::string& text) { return ParseKey<std::uint64_t>(text); }

}  // namespace engine::save_detail
