/*
 * Makes five physics components creatable by class name through one explicit call, which has to
 * come before loading files that name them.
 */
#include "engine/physics/PhysicsClasses.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsClasses() {
    GLOAM_REGISTER_COMPONENT(BoxCollider);
    GLOAM_REGISTER_COMPONENT(CapsuleCollider);
    // Also a Collider, and counts as moving for trigger contacts even without a Rigidbody.
    GLOAM_REGISTER_COMPONENT(CharacterController);
    GLOAM_REGISTER_COMPONENT(Rigidbody);
    GLOAM_REGISTER_COMPONENT(SphereCollider);
}

}  // namespace engine
