/*
 * Keeps a list of unowned sequencer pointers, each listed at most once, and passes every listed
 * one the frame's scaled and unscaled seconds.
 */
#include "engine/timeline/SequencerSystem.h"

#include <algorithm>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Time.h"
#include "engine/timeline/Sequencer.h"

namespace engine {

SequencerSystem::SequencerSystem(Application& app) : FrameSystem(app, ScheduledSlot("SequencerSystem")) {}

void SequencerSystem::Add(Sequencer& sequencer) {
    if (std::find(sequencers_.begin(), sequencers_.end(), &sequencer) == sequencers_.end()) {
        sequencers_.push_back(&sequencer);
    }
}

void SequencerSystem::Remove(Sequencer& sequencer) { std::erase(sequencers_, &sequencer); }

void SequencerSystem::OnFrame() {
    // On a copy: a play's keys and listeners may switch sequencers on and off.
    const std::vector<Sequencer*> snapshot = sequencers_;
    for (Sequencer* sequencer : snapshot) {
        // The pointer is compared before it is used, because a sequencer removed earlier in this
        // pass may be gone. One added during the pass is not in the copy and first advances next
        // frame.
        if (std::find(sequencers_.begin(), sequencers_.end(), sequencer) == sequencers_.end()) continue;
        RunGuarded(sequencer, "Sequencer", [&] { sequencer->Advance(Time::deltaTime(), Time::unscaledDeltaTime()); });
    }
}

}  // namespace engine
