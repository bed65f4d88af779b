#include "engine/physics/Rigidbody.h"

#include "engine/assets/Reflection.h"

namespace engine {

// No fields: a scene authors a Rigidbody by naming it.
void Rigidbody::Reflect(Fields<Rigidbody>&) {}

}  // namespace engine
