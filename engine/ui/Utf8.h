#pragma once

#include <cstddef>
#include <string_view>

namespace engine::Utf8 {

// Decodes one character at `at`, moving past it; a broken sequence reads as U+FFFD and moves one byte.
char32_t NextCodepoint(std::string_view text, std::size_t& at);
// The start of the character before `at` (0 at the start).
std::size_t PreviousBoundary(std::string_view text, std::size_t at);
// Characters in the first `bytes` bytes.
int CountCodepoints(std::string_view text, std::size_t bytes);
// The byte offset of character `index`, or the text's size past its end.
std::size_t OffsetOf(std::string_view text, int index);

}  // namespace engine::Utf8
