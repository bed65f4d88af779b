#pragma once

#include <vector>

#include "engine/core/Application.h"

namespace engine {

class ParticleSystem;

// Advances every enabled particle system once per frame, after LateUpdate.
class ParticleSystemUpdater final : public Service {
public:
    explicit ParticleSystemUpdater(Application& app);
    ~ParticleSystemUpdater() override;

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    std::size_t systemCount() const { return systems_.size(); }

private:
    void Advance();

    Application& app_;
    int hook_;
    std::vector<ParticleSystem*> systems_;
};

}  // namespace engine
