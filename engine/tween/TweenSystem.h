#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class Tweener;

// Runs every tween of the tweening library once per frame, after Update.
class TweenSystem final : public FrameSystem {
public:
    explicit TweenSystem(Application& app);

    void Add(std::shared_ptr<Tweener> tween);
    // Running or waiting tweens, counting those made during this frame's pass.
    std::size_t activeCount() const { return running_.size() + added_.size(); }

private:
    void OnFrame() override;

    bool advancing_ = false;
    std::vector<std::shared_ptr<Tweener>> running_;
    std::vector<std::shared_ptr<Tweener>> added_;
};

}  // namespace engine
