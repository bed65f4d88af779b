/*
 * Keeps the claim on a teleport point: Occupy and Unoccupy write occupant and isOccupied together,
 * and a chameleon looking for a new point skips this one while isOccupied is set.
 */
#include "game/enemies/ChameleonTeleportLocator.h"

#include "engine/assets/Reflection.h"
#include "game/enemies/ChameleonCharacter.h"

namespace gloam {

void ChameleonTeleportLocator::Awake() {
    if (!selfTransform) selfTransform = &transform();
}

void ChameleonTeleportLocator::Occupy(ChameleonCharacter* which, bool shouldUpdatePosAndRot) {
    occupant = which;
    isOccupied = which != nullptr;
    if (which == nullptr || !shouldUpdatePosAndRot) return;
    engine::Transform& spot = SelfTransform();
    // An active agent is warped too, since setting only the transform could leave the agent's own
    // position behind.
    if (engine::NavMeshAgent* agent = which->Agent(); agent != nullptr && agent->isActiveAndEnabled()) agent->Warp(spot.position());
    which->transform().SetPositionAndRotation(spot.position(), spot.rotation());
}

void ChameleonTeleportLocator::Unoccupy() {
    occupant = nullptr;
    isOccupied = false;
}

void ChameleonTeleportLocator::Reflect(engine::Fields<ChameleonTeleportLocator>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("selfTransform", &ChameleonTeleportLocator::selfTransform);
}

}  // namespace gloam
