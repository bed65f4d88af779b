/*
 * Runs one routine from Start that waits, shows the panel, waits again, plays the hide state and
 * destroys the component's object. A missing panel or animator skips its own step without changing
 * the timing.
 */
#include "game/ui/TextFadeoutHardcoded.h"

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/foundation/AnimatorHashCache.h"

namespace gloam {

constexpr float kRevealSeconds = 1.0f;
constexpr float kShownSeconds = 5.0f;
constexpr float kHideSeconds = 2.0f;

void TextFadeoutHardcoded::Start() { StartRoutine(Reveal()); }

engine::Routine TextFadeoutHardcoded::Reveal() {
    co_await engine::WaitForSeconds{kRevealSeconds};
    if (engine::GameObject* panel = root.Get()) panel->SetActive(true);
    co_await engine::WaitForSeconds{kShownSeconds};
    if (engine::Animator* hider = animator.Get()) hider->Play(AnimatorHashCache::ANIMATOR_HIDE);
    // The delay leaves the hide animation 2 seconds to play; destruction falls about 8 seconds
    // after the start.
    engine::Object::Destroy(gameObject(), kHideSeconds);
}

void TextFadeoutHardcoded::Reflect(engine::Fields<TextFadeoutHardcoded>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("root", &TextFadeoutHardcoded::root);
    fields.Field("animator", &TextFadeoutHardcoded::animator);
}

}  // namespace gloam
