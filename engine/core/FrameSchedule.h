#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// The frame, in one place. Application::Tick runs kFrameSteps in this order, and every engine system (a
// FrameSystem) runs inside the step of its phase at the order number kFrameSystems gives it, lower first.
// `gloamreach --print-schedule` prints the same tables.
//
// Adding an engine system: give it a line in kFrameSystems and derive it from FrameSystem with that name
// (engine/core/FrameSystem.h). A name without a line does not compile.
enum class FramePhase { Input, FixedStep, Update, Animation, LateUpdate, EndOfFrame };

enum class FrameStep {
    Time,             // deltaTime = min(frame time, maximumDeltaTime) * timeScale; unscaled time; frame count
    Input,            // FramePhase::Input systems: this frame's device state and action callbacks
    Start,            // Start of components enabled since the last frame
    FixedSteps,       // per elapsed fixed step: FixedUpdate, then FramePhase::FixedStep (physics, triggers)
    Update,           // Update, then FramePhase::Update systems
    Routines,         // routines whose wait has ended
    Animation,        // FramePhase::Animation systems: states, transitions, clip events, root motion
    LateUpdate,       // LateUpdate, then FramePhase::LateUpdate systems
    EndOfFrame,       // end-of-frame routines, then FramePhase::EndOfFrame systems
    Destroys,         // deferred destroys that are due
    SceneActivation,  // a pending scene activation, then the destroys of the scene it replaced
};

inline constexpr std::array kFrameSteps = {
    FrameStep::Time,       FrameStep::Input,      FrameStep::Start,      FrameStep::FixedSteps,
    FrameStep::Update,     FrameStep::Routines,   FrameStep::Animation,  FrameStep::LateUpdate,
    FrameStep::EndOfFrame, FrameStep::Destroys,   FrameStep::SceneActivation,
};

struct FrameSlot {
    std::string_view system;  // the class name
    FramePhase phase;
    int order;  // inside the phase; lower runs first
};

inline constexpr std::array kFrameSystems = {
    FrameSlot{"InputSystem", FramePhase::Input, 10},
    // UI pointer and navigation events read the device state of this frame.
    FrameSlot{"EventSystem", FramePhase::Input, 20},
    FrameSlot{"PhysicsWorld", FramePhase::FixedStep, 10},
    // Loads finish first, so what they bring in moves this frame.
    FrameSlot{"Resources", FramePhase::Update, 10},
    FrameSlot{"NavMeshSystem", FramePhase::Update, 20},
    FrameSlot{"TweenSystem", FramePhase::Update, 30},
    // Cutscenes set parameters and poses that this frame's animators and late updates see.
    FrameSlot{"SequencerSystem", FramePhase::Update, 35},
    FrameSlot{"AudioSystem", FramePhase::Update, 40},
    FrameSlot{"AnimatorSystem", FramePhase::Animation, 10},
    FrameSlot{"ParticleSystemUpdater", FramePhase::LateUpdate, 10},
    // Canvases lay out and rebuild meshes once the frame's changes are all made.
    FrameSlot{"CanvasRegistry", FramePhase::EndOfFrame, 10},
};

consteval bool SlotsAreDistinct() {
    for (std::size_t i = 0; i < kFrameSystems.size(); ++i) {
        for (std::size_t j = i + 1; j < kFrameSystems.size(); ++j) {
            const FrameSlot& a = kFrameSystems[i];
            const FrameSlot& b = kFrameSystems[j];
            if (a.system == b.system || (a.phase == b.phase && a.order == b.order)) return false;
        }
    }
    return true;
}
static_assert(SlotsAreDistinct(), "every frame system has one name and an order of its own in its phase");

// The line of `system` in kFrameSystems; a system without one does not compile.
consteval FrameSlot ScheduledSlot(std::string_view system) {
    for (const FrameSlot& slot : kFrameSystems) {
        if (slot.system == system) return slot;
    }
    throw "this system has no line in kFrameSystems";
}

std::string_view FrameStepName(FrameStep step);
std::string_view FramePhaseName(FramePhase phase);

// The whole schedule as text, one step a line with its systems under it.
std::string DescribeFrameSchedule();

}  // namespace engine
