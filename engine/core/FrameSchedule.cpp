/*
 * Names the frame's steps and phases and prints the schedule as text. DescribeFrameSchedule walks
 * kFrameSteps, the same list Application::Tick runs, so the printed order is the real one. The
 * systems it lists come from the kFrameSystems table, whether or not a running Application has
 * made them.
 */
#include "engine/core/FrameSchedule.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Has to agree with the RunSystems calls in Application::RunStep, which decide what really runs.
// Steps that run no systems, such as Time and Destroys, give nullopt.
std::optional<FramePhase> PhaseOf(FrameStep step) {
    switch (step) {
        case FrameStep::Input: return FramePhase::Input;
        case FrameStep::FixedSteps: return FramePhase::FixedStep;
        case FrameStep::Update: return FramePhase::Update;
        case FrameStep::Animation: return FramePhase::Animation;
        case FrameStep::LateUpdate: return FramePhase::LateUpdate;
        case FrameStep::EndOfFrame: return FramePhase::EndOfFrame;
        default: return std::nullopt;
    }
}

// Texts that end in "then" lead into the line of systems printed below them, so they belong to
// steps for which PhaseOf gives a phase.
std::string_view StepText(FrameStep step) {
    switch (step) {
        case FrameStep::Time: return "deltaTime = min(frame time, maximumDeltaTime) * timeScale";
        case FrameStep::Input: return "device state and action callbacks";
        case FrameStep::Start: return "Start of components enabled since the last frame";
        case FrameStep::FixedSteps: return "per elapsed fixed step: FixedUpdate, then";
        case FrameStep::Update: return "Update, then";
        case FrameStep::Routines: return "routines whose wait has ended resume";
        case FrameStep::Animation: return "animators advance";
        case FrameStep::LateUpdate: return "LateUpdate, then";
        case FrameStep::EndOfFrame: return "end-of-frame routines resume, then";
        case FrameStep::Destroys: return "deferred destroys that are due";
        case FrameStep::SceneActivation: return "a pending scene activation, then the destroys it leaves";
    }
    return "";
}

}  // namespace

// Application::Tick hands these names to the frame trace, so renaming one changes what a trace
// callback receives.
std::string_view FrameStepName(FrameStep step) {
    switch (step) {
        case FrameStep::Time: return "Time";
        case FrameStep::Input: return "Input";
        case FrameStep::Start: return "Start";
        case FrameStep::FixedSteps: return "FixedSteps";
        case FrameStep::Update: return "Update";
        case FrameStep::Routines: return "Routines";
        case FrameStep::Animation: return "Animation";
        case FrameStep::LateUpdate: return "LateUpdate";
        case FrameStep::EndOfFrame: return "EndOfFrame";
        case FrameStep::Destroys: return "Destroys";
        case FrameStep::SceneActivation: return "SceneActivation";
    }
    return "";
}

std::string_view FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: return "Input";
        case FramePhase::FixedStep: return "FixedStep";
        case FramePhase::Update: return "Update";
        case FramePhase::Animation: return "Animation";
        case FramePhase::LateUpdate: return "LateUpdate";
        case FramePhase::EndOfFrame: return "EndOfFrame";
    }
    return "";
}

std::string DescribeFrameSchedule() {
    std::string text;
    int number = 1;
    for (FrameStep step : kFrameSteps) {
        // The number is padded to two places, so that step 9 lines up with step 10.
        text += fmt::format("{:2} {}: {}\n", number++, FrameStepName(step), StepText(step));
        std::optional<FramePhase> phase = PhaseOf(step);
        if (!phase) continue;
        std::vector<FrameSlot> slots;
        std::copy_if(kFrameSystems.begin(), kFrameSystems.end(), std::back_inserter(slots),
                     [&](const FrameSlot& slot) { return slot.phase == *phase; });
        // Comparing the order alone is enough, as the copy holds a single phase; Join sorts the
        // live systems by the same number.
        std::sort(slots.begin(), slots.end(), [](const FrameSlot& a, const FrameSlot& b) { return a.order < b.order; });
        // A phase without systems still gets its line, ending in "none".
        text += fmt::format("     {} systems:{}\n", FramePhaseName(*phase), slots.empty() ? " none" : "");
        for (const FrameSlot& slot : slots) text += fmt::format("     {:4} {}\n", slot.order, slot.system);
    }
    return text;
}

}  // namespace engine
