#pragma once

#include <string>

namespace engine {

class CanvasRegistry;

// The visible UI as text, one line per active element, indented by depth, canvases back to front: each
// element's name, its rect in canvas units, the alpha its canvas groups give it, a text's string, and the
// registered classes of its components (so screens and widgets show by name). Canvases are brought up to
// date first. Headless runs print it with `--dump-ui`; tests read the same lines.
class UIDump {
public:
    static std::string Write(CanvasRegistry& canvases);
};

}  // namespace engine
