#include "engine/particles/ParticleSystemUpdater.h"

#include <algorithm>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleSystemUpdater::ParticleSystemUpdater(Application& app)
    : FrameSystem(app, ScheduledSlot("ParticleSystemUpdater")) {}

void ParticleSystemUpdater::Add(ParticleSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void ParticleSystemUpdater::Remove(ParticleSystem& system) { std::erase(systems_, &system); }

void ParticleSystemUpdater::OnFrame() {
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    std::vector<Ref<ParticleSystem>> finished;
    for (ParticleSystem* system : systems_) {
        if (system->Advance(scaled, real)) finished.emplace_back(system);
    }
    // Stop listeners may switch off, destroy or start systems, so they run after the pass.
    for (const Ref<ParticleSystem>& system : finished) {
        if (ParticleSystem* live = system.Get()) RunGuarded(live, "Particle system stopped", [live] { live->FinishStopping(); });
    }
}

}  // namespace engine
