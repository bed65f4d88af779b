/*
 * Registers three components through the macro, and the controller asset together with the
 * function that reads it, so that loading code can reach AnimatorControllerLoader::Read through
 * the registry.
 */
#include "engine/animation/AnimationClasses.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AutoRotator.h"
#include "engine/animation/LookAtRig.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/assets/Reflection.h"

namespace engine {

void RegisterAnimationClasses() {
    GLOAM_REGISTER_COMPONENT(Animator);
    GLOAM_REGISTER_COMPONENT(AutoRotator);
    GLOAM_REGISTER_COMPONENT(LookAtRig);
    ClassRegistry::RegisterAsset<AnimatorController>("AnimatorController", &AnimatorControllerLoader::Read);
}

}  // namespace engine
