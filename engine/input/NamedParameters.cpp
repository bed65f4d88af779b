/*
 * Parses text such as "Hold,StickDeadzone(min=0.25,max=0.9)" into names with key and value
 * strings. ParseList splits at the outer commas and hands each piece to ParseOne, which uses the
 * same splitter on the text inside the parentheses. Values stay text here, and malformed input
 * ends in std::invalid_argument.
 */
#include "engine/input/NamedParameters.h"

#include <cctype>
#include <stdexcept>

namespace engine {
namespace {

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool IsName(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

[[noreturn]] void Malformed(std::string_view text, std::string_view why) {
    throw std::invalid_argument("'" + std::string(text) + "' " + std::string(why));
}

// Splits at commas outside parentheses.
std::vector<std::string_view> SplitTopLevel(std::string_view text) {
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        // Checked as the depth falls, so ")(" is refused although its parentheses balance in
        // number.
        if (text[i] == ')' && --depth < 0) Malformed(text, "has an unmatched ')'");
        if (text[i] == ',' && depth == 0) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (depth != 0) Malformed(text, "has an unclosed '('");
    // The last piece has no comma after it. It is added even when empty, so "Hold," gives a
    // second, empty piece, which ParseOne refuses for its missing name.
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::vector<NamedParameters> NamedParameters::ParseList(std::string_view text) {
    std::vector<NamedParameters> result;
    // Blank text must stop here, since SplitTopLevel would return one empty piece and ParseOne
    // would throw.
    if (Trim(text).empty()) return result;
    for (std::string_view part : SplitTopLevel(text)) result.push_back(ParseOne(part));
    return result;
}

NamedParameters NamedParameters::ParseOne(std::string_view text) {
    std::string_view entry = Trim(text);
    NamedParameters result;
    std::size_t open = entry.find('(');
    // Without a '(' open is npos, and the substr takes the whole entry.
    result.name = std::string(Trim(entry.substr(0, open)));
    if (!IsName(result.name)) Malformed(text, "needs a name of letters, digits and '_'");
    if (open == std::string_view::npos) return result;
    if (entry.back() != ')') Malformed(text, "has text after its parameters");
    // Drops both parentheses: "Hold(a=1)" has open = 4 and size 9, so 3 characters from index 5
    // give "a=1".
    std::string_view inner = entry.substr(open + 1, entry.size() - open - 2);
    if (Trim(inner).empty()) return result;
    for (std::string_view pair : SplitTopLevel(inner)) {
        std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) Malformed(text, "has a parameter without '='");
        std::string_view key = Trim(pair.substr(0, equals));
        // Only the first '=' divides the pair, so a value may itself contain '='.
        std::string_view value = Trim(pair.substr(equals + 1));
        if (!IsName(key)) Malformed(text, "has a parameter without a name");
        if (value.empty()) Malformed(text, "has a parameter without a value");
        result.parameters.emplace_back(std::string(key), std::string(value));
    }
    return result;
}

}  // namespace engine
