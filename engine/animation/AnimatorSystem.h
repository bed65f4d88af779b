#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;

// The animators of the Application: advances them at the animation step of each frame, in the order they
// woke. Controllers are assets: AssetDatabase::Load<AnimatorController>("animators/Hero").
class AnimatorSystem final : public FrameSystem {
public:
    explicit AnimatorSystem(Application& application);

    void Register(Animator& animator);
    std::size_t animatorCount() const { return animators_.size(); }

    // Logs the warning the first time `key` comes up, so per-frame calls cannot flood the log.
    void WarnOnce(const std::string& key, std::string_view message);

private:
    void OnFrame() override;

    std::vector<Ref<Animator>> animators_;
    std::set<std::string> warned_;
};

}  // namespace engine
