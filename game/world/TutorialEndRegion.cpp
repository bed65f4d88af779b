/*
 * Walking in completes the tutorial first, then clears away the hints and objects listed on the
 * region itself. PlayHide is shared with the tutorials, which call it for their own animators.
 */
#include "game/world/TutorialEndRegion.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/AnimatorHashCache.h"

namespace gloam {

void PlayHide(const std::vector<engine::Ref<engine::Animator>>& animators) {
    for (const auto& entry : animators) {
        engine::Animator* animator = entry.Get();
        if (animator == nullptr) continue;
        // The same animator may be listed by both a tutorial and its end region; the second
        // request is skipped once layer 0 is in the hide state.
        if (animator->GetCurrentAnimatorStateInfo(0).shortNameHash == AnimatorHashCache::ANIMATOR_HIDE) continue;
        animator->Play(AnimatorHashCache::ANIMATOR_HIDE);
    }
}

void TutorialEndRegion::OnEnterRegion(PlayerCharacter&) {
    if (TutorialBase* finished = tutorial.Get()) finished->Complete();
    SetIsInteractable(false);
    PlayHide(animators);
    for (const auto& piece : objects) {
        if (engine::GameObject* object = piece.Get()) object->SetActive(false);
    }
    // Separate from the destruction some tutorials schedule in Complete: TutorialAmulet removes
    // its own object after 3 s, this one goes after cleanupDelay, 5 s by default.
    if (engine::GameObject* object = tutorialObject.Get()) engine::Object::Destroy(object, cleanupDelay);
}

void TutorialEndRegion::Reflect(engine::Fields<TutorialEndRegion>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("tutorial", &TutorialEndRegion::tutorial);
    fields.Field("animators", &TutorialEndRegion::animators);
    fields.Field("objects", &TutorialEndRegion::objects);
    fields.Field("tutorialObject", &TutorialEndRegion::tutorialObject);
    fields.Field("cleanupDelay", &TutorialEndRegion::cleanupDelay);
}

}  // namespace gloam
