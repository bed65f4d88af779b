#pragma once

#include <string>

namespace gloam {

// Every occurrence of `key` in `text` replaced by `value`; an empty key changes nothing.
inline std::string ReplaceAll(std::string text, const std::string& key, const std::string& value) {
    if (key.empty()) return text;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
    return text;
}

}  // namespace gloam
