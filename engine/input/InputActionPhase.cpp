/*
 * Turns an action phase into its enumerator's name; a value outside the enumeration comes out as
 * "Disabled".
 */
#include "engine/input/InputActionPhase.h"

namespace engine {

const char* ToString(InputActionPhase phase) {
    switch (phase) {
        case InputActionPhase::Disabled: return "Disabled";
        case InputActionPhase::Waiting: return "Waiting";
        case InputActionPhase::Started: return "Started";
        case InputActionPhase::Performed: return "Performed";
        case InputActionPhase::Canceled: return "Canceled";
    }
    return "Disabled";
}

}  // namespace engine
