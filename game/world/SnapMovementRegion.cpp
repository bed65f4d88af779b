/*
 * Swaps the hero's input handler for the snap-movement one on entry and restores the former on
 * exit. Between the two, Update keeps feeding the snap handler a pair of points ahead of and
 * behind the hero along the path. The blocker is open while the hero is inside and closes on exit
 * only for a one-way passage.
 */
#include "game/world/SnapMovementRegion.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Reflection.h"

namespace gloam {
namespace {

void SetBlocker(const engine::Ref<engine::NavMeshObstacle>& blocker, bool on) {
    if (engine::NavMeshObstacle* live = blocker.Get()) live->SetEnabled(on);
}

}  // namespace

// The passage starts open, or the hero could be kept from entering.
void SnapMovementRegion::Awake() { SetBlocker(blocker, false); }

void SnapMovementRegion::OnEnterRegion(PlayerCharacter& hero) {
    PlayerSnapMovementInputHandler* snap = _snapMoveInputHandler.Get();
    if (snap == nullptr) return;
    _player = hero;
    _inside = true;
    IPlayerInputHandler* original = hero.ActiveInputHandler();
    // Enabling and disabling need a Behaviour, which the handler interface does not promise, so a
    // handler of another kind is neither disabled nor remembered.
    auto* originalComponent = dynamic_cast<engine::Behaviour*>(original);
    _originalInputHandler = originalComponent != nullptr ? engine::Ref<engine::Component>(*originalComponent)
                                                         : engine::Ref<engine::Component>();
    hero.SetActiveInputHandler(snap);
    if (originalComponent != nullptr) originalComponent->SetEnabled(false);
    snap->Init(joystickInputNeeded, oneWayOnly, measureFromPlayerCenter, ignoreVerticalRotation, joystickHoldAvailable,
               joystickTapAvailable);
    snap->SetEnabled(true);
    // Hands over the former handler's velocity, so the change of control need not start from rest.
    if (original != nullptr) snap->CopyInitialVelocity(*original);
    SetBlocker(blocker, false);
}

void SnapMovementRegion::Update() {
    PlayerCharacter* hero = _player.Get();
    PlayerSnapMovementInputHandler* snap = _snapMoveInputHandler.Get();
    if (!_inside || hero == nullptr || snap == nullptr || !path) return;
    engine::Vector3 reference = hero->transform().position();
    // Moves the reference from the hero's origin to mid-height: an agent height of 2 adds 1.
    if (measureFromPlayerCenter) reference.y += hero->AgentHeight() * 0.5f;
    const engine::BezierPath& line = path->path();
    engine::Vector3 closest = line.GetClosestPointOnPath(reference);
    engine::Vector3 direction = line.GetDirection(line.GetClosestTimeOnPath(reference));
    // One average share of the path plus a margin of half a unit: length 12 with 4 points gives 12
    // / 4 + 0.5 = 3.5. The max avoids a division by zero.
    float reach = line.length() / static_cast<float>(std::max(1, line.NumPoints())) + 0.5f;
    // The first point lies forward along the path, the second backward.
    snap->fixedRotationSnapPoints = std::make_pair(closest + direction * reach, closest - direction * reach);
}

void SnapMovementRegion::OnExitRegion(PlayerCharacter& hero) {
    // Stops Update from moving the snap points after the hero has left.
    _inside = false;
    auto* original = dynamic_cast<engine::Behaviour*>(_originalInputHandler.Get());
    if (original != nullptr) original->SetEnabled(true);
    if (PlayerSnapMovementInputHandler* snap = _snapMoveInputHandler.Get()) snap->SetEnabled(false);
    if (auto* handler = dynamic_cast<IPlayerInputHandler*>(original)) hero.SetActiveInputHandler(handler);
    if (oneWayOnly) SetBlocker(blocker, true);
}

void SnapMovementRegion::Reflect(engine::Fields<SnapMovementRegion>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("path", &SnapMovementRegion::path);
    fields.Field("_snapMoveInputHandler", &SnapMovementRegion::_snapMoveInputHandler);
    fields.Field("blocker", &SnapMovementRegion::blocker);
    fields.Field("measureFromPlayerCenter", &SnapMovementRegion::measureFromPlayerCenter);
    fields.Field("ignoreVerticalRotation", &SnapMovementRegion::ignoreVerticalRotation);
    fields.Field("joystickHoldAvailable", &SnapMovementRegion::joystickHoldAvailable);
    fields.Field("joystickTapAvailable", &SnapMovementRegion::joystickTapAvailable);
    fields.Field("oneWayOnly", &SnapMovementRegion::oneWayOnly);
    fields.Field("joystickInputNeeded", &SnapMovementRegion::joystickInputNeeded);
}

}  // namespace gloam
