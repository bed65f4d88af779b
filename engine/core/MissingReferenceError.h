#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Raised when code dereferences a handle whose object is gone (or was never set).
class MissingReferenceError : public std::logic_error {
public:
    explicit MissingReferenceError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace engine
