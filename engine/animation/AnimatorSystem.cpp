/*
 * Advances the registered animators once per frame, in registration order, and logs keyed warnings
 * once. A destroyed animator is skipped during the pass and its entry erased after it.
 */
#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Application& application) : FrameSystem(application, ScheduledSlot("AnimatorSystem")) {}

void AnimatorSystem::Register(Animator& animator) { animators_.emplace_back(animator); }

void AnimatorSystem::OnFrame() {
    bool sawDestroyed = false;
    // By index and up to the count at the start: animators woken by a callback begin next frame.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched afresh by index because a callback may register an animator, and that growth can
        // move the vector's storage.
        Animator* animator = animators_[i].Get();
        if (animator == nullptr) {
            sawDestroyed = true;
            continue;
        }
        if (!animator->isActiveAndEnabled()) continue;
        RunGuarded(animator, "Animator", [animator] { animator->Advance(); });
    }
    // Erasing waits for the loop to end so that the indices and the starting count hold throughout
    // it.
    if (sawDestroyed) std::erase_if(animators_, [](const Ref<Animator>& animator) { return !animator; });
}

void AnimatorSystem::WarnOnce(const std::string& key, std::string_view message) {
    if (warned_.insert(key).second) Log::Warning(message);
}

}  // namespace engine
