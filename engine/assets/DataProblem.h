#pragma once

#include <string>

namespace engine {

// One problem found in authored or saved data, with where it was found.
struct DataProblem {
    std::string file;    // relative to the content folder; empty when the data came from elsewhere
    std::string object;  // e.g. "object 'Boot/Player' (Spinner)" or "asset 'Settings' (GeneralGameSettings)"
    std::string field;   // e.g. "levels[2].value"; empty for problems of a whole object or file
    std::string message;

    // "file: object: field 'f': message", leaving out the parts that are empty.
    std::string ToString() const;
};

}  // namespace engine
