#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Graphic;

// One graphic under a screen point. `depth` counts from the front: 0 is the front-most hit.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;
    int depth = 0;
    Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
