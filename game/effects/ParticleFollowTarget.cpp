/*
 * Copies the target's position, but not its rotation or scale, onto its own object each frame.
 */
#include "game/effects/ParticleFollowTarget.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ParticleFollowTarget::Update() {
    if (!isFollowing) return;
    // With the target unset or gone, the object stays at its last position.
    if (const engine::Transform* followed = target.Get()) transform().SetPosition(followed->position());
}

void ParticleFollowTarget::Reflect(engine::Fields<ParticleFollowTarget>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("isFollowing", &ParticleFollowTarget::isFollowing);
    fields.Field("target", &ParticleFollowTarget::target);
}

}  // namespace gloam
