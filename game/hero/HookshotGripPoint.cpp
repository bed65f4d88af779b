/*
 * Puts its object on the layer the hookshot searches, and otherwise acts as an immovable marker.
 */
#include "game/hero/HookshotGripPoint.h"

#include "engine/assets/Reflection.h"

namespace gloam {

// Replaces whatever layer the object was given in the scene.
void HookshotGripPoint::Awake() { gameObject().SetLayer(kCharacterLayer); }

void HookshotGripPoint::Reflect(engine::Fields<HookshotGripPoint>& fields) { fields.Base<ImmovableDescriptor>(); }

}  // namespace gloam
