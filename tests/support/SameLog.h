#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace gloam::testing {

namespace detail {

inline std::string_view LineAt(std::string_view text, std::size_t start) {
    const std::size_t end = text.find('\n', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace detail

// Compares two logs line by line and names the first line that differs, with both versions of it, so a
// failure never prints (or makes gtest diff) whole logs of megabytes. Use as EXPECT_TRUE(SameLog(a, b)).
inline ::testing::AssertionResult SameLog(std::string_view expected, std::string_view actual) {
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end()).first - expected.begin());
    if (common == expected.size() && common == actual.size()) return ::testing::AssertionSuccess();
    const std::size_t lineStart = expected.rfind('\n', common == 0 ? 0 : common - 1);
    const std::size_t start = lineStart == std::string_view::npos || common == 0 ? 0 : lineStart + 1;
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(expected.begin(), expected.begin() + start, '\n'));
    auto shown = [&](std::string_view text) {
        if (start >= text.size()) return std::string("(the log ends before it)");
        return "\"" + std::string(detail::LineAt(text, start)) + "\"";
    };
    const std::string was = shown(expected);
    const std::string is = shown(actual);
    return ::testing::AssertionFailure() << "the logs differ first at line " << line << " (of "
                                         << std::count(expected.begin(), expected.end(), '\n') << " and "
                                         << std::count(actual.begin(), actual.end(), '\n') << ")\n  expected: "
                                         << was << "\n  actual:   " << is
                                         << (was == is ? "\n  (one of them ends without a newline)" : "");
}

}  // namespace gloam::testing
