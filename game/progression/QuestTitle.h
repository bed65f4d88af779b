#pragma once

#include <string>

namespace gloam {

// The placeholders of a quest asset's title.
struct QuestTitle {
    static std::string Replaced(std::string text, const std::string& placeholder, const std::string& value);
    static std::string WithGoal(const std::string& text, int goal) { return Replaced(text, "<Goal>", std::to_string(goal)); }
};

}  // namespace gloam
