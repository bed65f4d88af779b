/*
 * Carries a behaviour's enabled switch, its way into the start queue and the routines it hosts.
 * Switching it on leads through ApplyEnabledSwitch to AfterEnable, which queues it for Start
 * unless it has started or is waiting already. Handles of running routines are kept so that
 * teardown can stop them together.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    ApplyEnabledSwitch();
}

void Behaviour::AfterEnable() {
    if (started_ || startQueued_) return;
    startQueued_ = true;
    Application::Current().QueueStart(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (isDestroyed() || !gameObject().activeInHierarchy()) {
        Log::Error("Routine couldn't be started because " + DebugName() + " is inactive or destroyed");
        return {};
    }
    // Finished handles are cleared out only here, which keeps the list from growing with each
    // routine started.
    std::erase_if(routines_, [](RoutineHandle h) { return !h.IsRunning(); });
    RoutineHandle handle = Application::Current().routines().Start(this, std::move(routine));
    if (!handle.IsRunning()) return handle;
    // The first step may itself have switched the host off.
    if (!gameObject().activeInHierarchy()) {
        StopRoutine(handle);
        return handle;
    }
    routines_.push_back(handle);
    return handle;
}

void Behaviour::StopRoutine(RoutineHandle handle) { Application::Current().routines().Stop(handle); }

void Behaviour::StopAllRoutines() {
    // Moved out first, so a stop that leads back into routines_ cannot disturb the loop.
    auto handles = std::move(routines_);
    routines_.clear();
    for (RoutineHandle handle : handles) StopRoutine(handle);
}

}  // namespace engine
