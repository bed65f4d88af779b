/*
 * Walks UTF-8 text by byte offset. The other functions all step through NextCodepoint from the
 * start of the text, so counts, offsets and boundaries agree with the decoding even where the
 * bytes are broken.
 */
#include "engine/ui/Utf8.h"

namespace engine::Utf8 {

char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The lead byte is read before any size check, so `at` must be below the text's size.
    unsigned char lead = byte(at);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) {
        ++at;
        return U'\uFFFD';
    }
    // The mask keeps the lead's payload bits: E2 82 AC has two extra bytes, so E2 & 0F = 2, and
    // the loop builds 20AC.
    char32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next >> 6) != 0x2) {
            ++at;
            return U'\uFFFD';
        }
        value = (value << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return value;
}

// Scans forward, since a broken sequence has no boundary that could be found backwards; the cost
// grows with `at`.
std::size_t PreviousBoundary(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    std::size_t start = 0;
    for (std::size_t next = 0; next < at;) {
        start = next;
        NextCodepoint(text, next);
    }
    return start;
}

// A character that starts before `bytes` counts whole, even if it ends after it.
int CountCodepoints(std::string_view text, std::size_t bytes) {
    int count = 0;
    for (std::size_t at = 0; at < bytes && at < text.size(); ++count) NextCodepoint(text, at);
    return count;
}

std::size_t OffsetOf(std::string_view text, int index) {
    std::size_t at = 0;
    for (int i = 0; i < index && at < text.size(); ++i) NextCodepoint(text, at);
    return at;
}

}  // namespace engine::Utf8
