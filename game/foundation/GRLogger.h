#pragma once

#include <string_view>

namespace gloam {

// The game's logger. Debug lines are dropped in this build; warnings and errors go to the engine log.
struct GRLogger {
    static void Debug(std::string_view) {}
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

}  // namespace gloam
