#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/paths/BezierPathComponent.h"
#include "game/input/PlayerSnapMovementInputHandler.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// While the hero is inside, a snap-movement handler steers it along a path, its facing snapping forward or
// back along the path; a one-way passage closes its blocker behind the hero.
class SnapMovementRegion final : public PlayerCharacterInteractableRegion {
public:
    engine::Ref<engine::BezierPathComponent> path;
    engine::Ref<PlayerSnapMovementInputHandler> _snapMoveInputHandler;
    engine::Ref<engine::NavMeshObstacle> blocker;
    bool measureFromPlayerCenter = false;
    bool ignoreVerticalRotation = true;
    bool joystickHoldAvailable = false;
    bool joystickTapAvailable = false;
    bool oneWayOnly = false;
    bool joystickInputNeeded = true;

    void Awake() override;
    void Update() override;

    static void Reflect(engine::Fields<SnapMovementRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;

private:
    bool _inside = false;
    engine::Ref<PlayerCharacter> _player;
    engine::Ref<engine::Component> _originalInputHandler;
};

}  // namespace gloam
