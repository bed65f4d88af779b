#pragma once

#include <vector>

#include "engine/input/InputControlPath.h"
#include "engine/input/NamedParameters.h"
#include "engine/input/Vector2Composite.h"

namespace engine {

// What the document reader made of one binding's text.
struct BindingSetup {
    InputControlPath path;
    std::vector<NamedParameters> processors;
    std::vector<NamedParameters> interactions;
    int action = -1;     // index in the map's actions, -1 for none
    int composite = -1;  // for a part: index of its composite in the map's bindings
    int part = -1;
    Vector2Composite::Mode mode = Vector2Composite::Mode::DigitalNormalized;
};

}  // namespace engine
