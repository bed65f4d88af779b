#include "engine/animation/AnimatorSystem.h"

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Application& application)
    : application_(application), hookId_(application.AddFrameHook(FramePhase::Animation, [this] { AdvanceAll(); })) {}

AnimatorSystem::~AnimatorSystem() { application_.RemoveFrameHook(hookId_); }

void AnimatorSystem::Register(Animator& animator) { animators_.emplace_back(animator); }

void AnimatorSystem::AdvanceAll() {
    bool sawDestroyed = false;
    // By index and up to the count at the start: animators woken by a callback begin next frame.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].Get();
        if (animator == nullptr) {
            sawDestroyed = true;
            continue;
        }
        if (!animator->isActiveAndEnabled()) continue;
        RunGuarded(animator, "Animator", [animator] { animator->Advance(); });
    }
    if (sawDestroyed) std::erase_if(animators_, [](const Ref<Animator>& animator) { return !animator; });
}

std::shared_ptr<const AnimatorController> AnimatorSystem::LoadController(const std::string& path) {
    std::filesystem::path resolved(path);
    const std::string& content = application_.options().contentPath;
    if (resolved.is_relative() && !content.empty()) resolved = std::filesystem::path(content) / resolved;
    std::string key = resolved.lexically_normal().string();
    auto found = controllers_.find(key);
    if (found != controllers_.end()) return found->second;
    auto controller = AnimatorControllerLoader::Load(key);
    controllers_.emplace(key, controller);
    return controller;
}

void AnimatorSystem::WarnOnce(const std::string& key, std::string_view message) {
    if (warned_.insert(key).second) Log::Warning(message);
}

}  // namespace engine
