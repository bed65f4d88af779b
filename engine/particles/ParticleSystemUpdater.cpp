/*
 * Steps the registered particle systems once a frame, then runs the callbacks that result. Systems
 * add and remove themselves as they are enabled and disabled. The first pass only simulates and
 * notes who collided or ended; listeners are called from those notes.
 */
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
    // A system listed twice would be advanced twice a frame, so a repeated Add does nothing.
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void ParticleSystemUpdater::Remove(ParticleSystem& system) { std::erase(systems_, &system); }

void ParticleSystemUpdater::OnFrame() {
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    std::vector<Ref<ParticleSystem>> finished;
    std::vector<Ref<ParticleSystem>> colliding;
    for (ParticleSystem* system : systems_) {
        if (system->Advance(scaled, real)) finished.emplace_back(system);
        if (system->HasCollisions()) colliding.emplace_back(system);
    }
    // Collision and stop listeners may switch off, destroy or start systems, so they run after the pass.
    for (const Ref<ParticleSystem>& system : colliding) {
        if (ParticleSystem* live = system.Get()) RunGuarded(live, "Particle collision", [live] { live->ReportCollisions(); });
    }
    // Stops come after the collisions, because a stop action that disables the object would clear
    // the contacts of its last frame unreported.
    for (const Ref<ParticleSystem>& system : finished) {
        if (ParticleSystem* live = system.Get()) RunGuarded(live, "Particle system stopped", [live] { live->FinishStopping(); });
    }
}

}  // namespace engine
