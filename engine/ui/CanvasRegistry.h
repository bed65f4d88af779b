#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;

// The enabled canvases, for pointer hit-testing, drawing and the UI dump.
class CanvasRegistry : public Service {
public:
    explicit CanvasRegistry(Application&) {}

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // Enabled root canvases, the front-most first: higher sorting order in front, and among equal orders the
    // one enabled later.
    std::vector<Canvas*> RootsFrontToBack() const;
    // The same, back to front: the order they are drawn in.
    std::vector<Canvas*> RootsBackToFront() const;

private:
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
