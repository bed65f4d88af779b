#pragma once

#include <string_view>

namespace engine {

// Control, layout, usage, processor and parameter names compare without regard to case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// `pattern` may hold '*' for any run of characters ("touch*").
bool GlobMatchIgnoreCase(std::string_view pattern, std::string_view text);

}  // namespace engine
