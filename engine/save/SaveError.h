#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// A save file could not be read or written, or a required key is absent.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored value does not have the shape its type needs. `where` is the path inside the value
// ("[2].x"); containers prepend their own segment as the error travels out.
class SaveValueError : public std::runtime_error {
public:
    SaveValueError(std::string where, const std::string& problem)
        : std::runtime_error(problem), where_(std::move(where)) {}
    explicit SaveValueError(const std::string& problem) : SaveValueError({}, problem) {}

    const std::string& where() const { return where_; }

    SaveValueError Within(const std::string& segment) const {
        std::string path = where_.empty() || where_.front() == '[' ? segment + where_ : segment + "." + where_;
        return SaveValueError(std::move(path), what());
    }

private:
    std::string where_;
};

}  // namespace engine
