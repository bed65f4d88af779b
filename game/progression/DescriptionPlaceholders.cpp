/*
 * Keeps placeholder keys with their text functions in a list and substitutes them on request.
 */
#include "game/progression/DescriptionPlaceholders.h"

#include <algorithm>

#include "game/foundation/TextReplace.h"

namespace gloam {

void DescriptionPlaceholders::Register(std::string key, Replacer replacer) {
    auto same = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == key; });
    if (same != entries_.end()) {
        // Replaced in place, so the key keeps its position in the order.
        same->second = std::move(replacer);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(replacer));
}

std::string DescriptionPlaceholders::Fill(std::string text) const {
    // Text put in by an earlier key is searched for later keys too, so registration order can
    // change the result.
    for (const auto& [key, replacer] : entries_) text = ReplaceAll(std::move(text), key, replacer());
    return text;
}

}  // namespace gloam
