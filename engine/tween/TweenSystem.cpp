/*
 * Owns the running tweens and advances each once a frame, dropping those that report they are
 * over.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweener.h"

namespace engine {

TweenSystem::TweenSystem(Application& app) : FrameSystem(app, ScheduledSlot("TweenSystem")) {}

void TweenSystem::Add(std::shared_ptr<Tweener> tween) {
    if (tween == nullptr) return;
    (advancing_ ? added_ : running_).push_back(std::move(tween));
}

void TweenSystem::OnFrame() {
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    const int frame = Time::frameCount();
    advancing_ = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        bool goesOn = false;
        RunGuarded(nullptr, "Tween", [&] { goesOn = running_[i]->Advance(scaled, real, frame); });
        // Closes gaps in place and keeps the order: if B of A, B, C ends, C moves to slot 1 and
        // the list shrinks to two.
        if (goesOn) running_[kept++] = std::move(running_[i]);
    }
    running_.resize(kept);
    advancing_ = false;
    for (auto& tween : added_) running_.push_back(std::move(tween));
    added_.clear();
}

}  // namespace engine
