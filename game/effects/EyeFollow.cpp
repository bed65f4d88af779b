#include "game/effects/EyeFollow.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void EyeFollow::BatchLateUpdate() {
    const engine::Transform* from = origin.Get();
    if (from == nullptr || spot == nullptr) return;
    transform().SetPosition(spot->point);
    // Facing out of the mesh, away from the spawner, as eyes on a static mesh do: one eye template serves both.
    const engine::Vector3 facing = spot->point - from->position();
    if (facing.sqrMagnitude() > 0.0f) transform().SetRotation(engine::Quaternion::LookRotation(facing));
}

void EyeFollow::Reflect(engine::Fields<EyeFollow>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("origin", &EyeFollow::origin);
}

}  // namespace gloam
