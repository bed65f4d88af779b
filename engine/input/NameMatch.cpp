/*
 * Compares names byte by byte without regard to case, either whole or against a pattern with '*'
 * wildcards.
 */
#include "engine/input/NameMatch.h"

#include <cctype>

namespace engine {
namespace {

// tolower is undefined for negative values other than EOF, so the char goes through unsigned char
// first.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool GlobMatchIgnoreCase(std::string_view pattern, std::string_view text) {
    // Iterative match with one backtrack point: the last '*' seen.
    std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && Lower(pattern[p]) == Lower(text[t])) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // Lets the last '*' take one more character and retries. "*ab" on "aab" fails with 'b'
            // against the second 'a', then resumes at t = 1 and matches.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace engine
