#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace gloam {

// What the autopilot sees of the scene, as a player sees the screen: where the hero is and how it fares,
// where enemies, pickups, breakables, checkpoints, encounters still to start and the level's end are, and which screen element
// has the focus. Read only; looking changes nothing in the game.
struct AutopilotSight {
    enum class Kind { Enemy, Pickup, Breakable, Checkpoint, Encounter, Exit };

    struct Thing {
        Kind kind;
        engine::Ref<engine::GameObject> object;
        engine::Vector3 position;
    };

    bool heroPresent = false;
    bool heroAlive = false;
    float heroHealth = 0.0f;  // 0 to 1
    engine::Vector3 heroPosition;
    engine::Vector3 heroForward;
    bool levelActive = false;
    // The camera's yaw in degrees: the gamepad's "up" walks this way.
    float cameraYaw = 0.0f;
    // The focused element of an open screen; none while playing.
    engine::Ref<engine::GameObject> focused;
    std::vector<Thing> things;

    static AutopilotSight Look();

    // The nearest thing of one of the kinds within `range` of the hero; nullptr when there is none.
    const Thing* Nearest(std::initializer_list<Kind> kinds, float range) const;
    const Thing* Nearest(Kind kind, float range) const { return Nearest({kind}, range); }
};

}  // namespace gloam
