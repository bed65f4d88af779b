/*
 * Drives the tag's animators for its owner and skips an animator that is absent. SetStyle jumps
 * straight to a state, which suits the first display; Unlock and Lock fire triggers for later
 * changes, leaving the transition to the animator.
 */
#include "game/progression/PriceTag.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void PriceTag::SetStyle(bool hasCash) {
    if (engine::Animator* live = animator.Get()) live->Play(hasCash ? coloredIdle_ : grayscaleIdle_);
}

void PriceTag::Unlock() {
    if (engine::Animator* live = animator.Get()) live->SetTrigger("Unlock");
}

void PriceTag::Lock() {
    if (engine::Animator* live = animator.Get()) live->SetTrigger("Lock");
}

void PriceTag::OnTransitionDone() {
    if (engine::Animator* live = shineAnimator.Get()) live->Play("Shine");
}

void PriceTag::Reflect(engine::Fields<PriceTag>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("text", &PriceTag::text);
    fields.Field("animator", &PriceTag::animator);
    fields.Field("shineAnimator", &PriceTag::shineAnimator);
}

}  // namespace gloam
