#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One vertex of a UI graphic's mesh, in the graphic's own space (its pivot at the origin).
struct UIVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
};

}  // namespace engine
