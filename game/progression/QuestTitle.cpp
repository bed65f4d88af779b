/*
 * Replaces the occurrences of a placeholder in one pass.
 */
#include "game/progression/QuestTitle.h"

namespace gloam {

std::string QuestTitle::Replaced(std::string text, const std::string& placeholder, const std::string& value) {
    // The search resumes after the inserted value, so a value containing the placeholder is not
    // expanded again.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace gloam
