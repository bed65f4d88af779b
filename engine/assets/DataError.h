#pragma once

#include <stdexcept>

namespace engine {

// Bad data: a malformed file, a wrong type, an unknown class or field, a dangling reference, a duplicate id.
class DataError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A DataError whose message already names its file, object and field; loaders pass it on unchanged.
class LocatedDataError : public DataError {
public:
    using DataError::DataError;
};

}  // namespace engine
