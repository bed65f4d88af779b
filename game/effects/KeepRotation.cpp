/*
 * Overwrites the world rotation in each Update and reflects no fields beyond those of its base.
 */
#include "game/effects/KeepRotation.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Transform.h"

namespace gloam {

void KeepRotation::Update() { transform().SetRotation(engine::Quaternion::identity()); }

void KeepRotation::Reflect(engine::Fields<KeepRotation>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
