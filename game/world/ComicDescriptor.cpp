/*
 * Receives the events of a comic's clips: both return the animator to normal speed, and the end of
 * the intro also sets the finished flag. Awake must register the names before a clip can reach the
 * methods.
 */
#include "game/world/ComicDescriptor.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ComicDescriptor::OnResetAnimatorSpeed() {
    if (engine::Animator* live = animator.Get()) live->SetSpeed(1.0f);
}

// The speed is reset here too, so a sped-up intro doesn't carry its speed into what follows.
void ComicDescriptor::OnFinishedIntro() {
    OnResetAnimatorSpeed();
    finishedIntroAnimation = true;
}

void ComicDescriptor::Awake() {
    RegisterAnimationEvent("OnResetAnimatorSpeed", &ComicDescriptor::OnResetAnimatorSpeed);
    RegisterAnimationEvent("OnFinishedIntro", &ComicDescriptor::OnFinishedIntro);
}

void ComicDescriptor::Reflect(engine::Fields<ComicDescriptor>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("animator", &ComicDescriptor::animator);
    fields.Field("finishedIntroAnimation", &ComicDescriptor::finishedIntroAnimation);
}

}  // namespace gloam
