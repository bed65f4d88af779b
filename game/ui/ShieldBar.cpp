/*
 * Plays the shield bar's show and break states straight on its animator by cached hashes, while
 * progress runs through the inherited bar; without an animator both calls do nothing.
 */
#include "game/ui/ShieldBar.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/AnimatorHashCache.h"

namespace gloam {

void ShieldBar::Show() {
    if (engine::Animator* bar = animator.Get()) bar->Play(AnimatorHashCache::ANIMATOR_SHOW);
}

void ShieldBar::Break() {
    if (engine::Animator* bar = animator.Get()) bar->Play(AnimatorHashCache::ANIMATOR_BREAK);
}

void ShieldBar::Reflect(engine::Fields<ShieldBar>& fields) {
    fields.Base<AnimatedProgressBar>();
    fields.Field("animator", &ShieldBar::animator);
}

}  // namespace gloam
