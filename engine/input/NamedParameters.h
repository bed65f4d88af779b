#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One entry of a processor or interaction list: "StickDeadzone(min=0.25,max=0.9)" or "Hold".
struct NamedParameters {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;

    // A comma-separated list, in order; empty text gives an empty list. Throws std::invalid_argument.
    static std::vector<NamedParameters> ParseList(std::string_view text);
    static NamedParameters ParseOne(std::string_view text);
};

}  // namespace engine
