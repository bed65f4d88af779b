#include "engine/physics/Rigidbody.h"

#include "engine/assets/Reflection.h"

namespace engine {

// No fields: a scene authors a Rigidbody by naming it.
void Rigidbody::Reflect(Fields<Rigidbody>&) {}

GLOAM_REGISTER_COMPONENT(Rigidbody);

}  // namespace engine
