#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class ParticleSystem;

// Advances every enabled particle system once per frame, after LateUpdate.
class ParticleSystemUpdater final : public FrameSystem {
public:
    explicit ParticleSystemUpdater(Application& app);

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    std::size_t systemCount() const { return systems_.size(); }

private:
    void OnFrame() override;

    std::vector<ParticleSystem*> systems_;
};

}  // namespace engine
