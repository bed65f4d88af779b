#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gloam {

// The placeholders of a description, such as "<value>", each with the function that gives its text at the
// moment the description is shown.
class DescriptionPlaceholders {
public:
    using Replacer = std::function<std::string()>;

    // Kept in registration order; registering a key again replaces its function.
    void Register(std::string key, Replacer replacer);
    void Clear() { entries_.clear(); }
    // `text` with every key replaced, key by key in registration order.
    std::string Fill(std::string text) const;

private:
    std::vector<std::pair<std::string, Replacer>> entries_;
};

}  // namespace gloam
