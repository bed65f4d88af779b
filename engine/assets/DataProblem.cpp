/*
 * Joins a problem's location and message into one line; with no location, the message stands
 * alone.
 */
#include "engine/assets/DataProblem.h"

namespace engine {

std::string DataProblem::ToString() const {
    std::string text;
    if (!file.empty()) text += file + ": ";
    if (!object.empty()) text += object + ": ";
    if (!field.empty()) text += "field '" + field + "': ";
    return text + message;
}

}  // namespace engine
