/*
 * Compares bindings, with the binding it is called on as the mask: its non-empty name, id, path
 * and action must all agree, while interactions, processors and the composite flags are not
 * compared. Groups come last, split on demand from their string, and one common entry is enough.
 */
#include "engine/input/InputBinding.h"

#include <algorithm>

#include "engine/input/NameMatch.h"

namespace engine {

InputBinding InputBinding::MaskByGroup(std::string group) {
    InputBinding mask;
    mask.groups = std::move(group);
    return mask;
}

// The views point into `groups`, so they must not outlive this binding or a change to that string.
std::vector<std::string_view> InputBinding::GroupList() const {
    std::vector<std::string_view> result;
    std::string_view rest = groups;
    while (!rest.empty()) {
        std::size_t semicolon = rest.find(';');
        std::string_view group = rest.substr(0, semicolon);
        if (!group.empty()) result.push_back(group);
        if (semicolon == std::string_view::npos) break;
        rest = rest.substr(semicolon + 1);
    }
    return result;
}

bool InputBinding::Matches(const InputBinding& binding) const {
    if (!name.empty() && !EqualsIgnoreCase(name, binding.name)) return false;
    // Ids are compared exactly, unlike the other fields, which ignore case.
    if (!id.empty() && id != binding.id) return false;
    if (!path.empty() && !EqualsIgnoreCase(path, binding.path)) return false;
    if (!action.empty() && !EqualsIgnoreCase(action, binding.action)) return false;
    // Groups of just ";" are not empty here but yield no entries, so such a mask matches nothing.
    if (groups.empty()) return true;
    std::vector<std::string_view> theirs = binding.GroupList();
    for (std::string_view group : GroupList()) {
        if (std::any_of(theirs.begin(), theirs.end(), [&](std::string_view g) { return EqualsIgnoreCase(g, group); })) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
