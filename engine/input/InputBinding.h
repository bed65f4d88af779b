#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One binding of an action map, as the document writes it. A composite ("isComposite") names its kind in
// `path`; the bindings after it with "isPartOfComposite" are its parts, each named by its part in `name`.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;  // ';'-separated; empty entries are ignored
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    static InputBinding MaskByGroup(std::string group);

    // Used as a mask: every non-empty field of this binding matches the other's (groups: any group in common).
    bool Matches(const InputBinding& binding) const;
    std::vector<std::string_view> GroupList() const;
};

}  // namespace engine
