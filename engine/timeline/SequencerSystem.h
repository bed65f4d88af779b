#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class Sequencer;

// Once per frame, after Update: moves every playing sequencer on by the frame's time, so what its tracks set
// is seen by this frame's animators and late updates.
class SequencerSystem final : public FrameSystem {
public:
    explicit SequencerSystem(Application& app);

    void Add(Sequencer& sequencer);
    void Remove(Sequencer& sequencer);

private:
    void OnFrame() override;

    std::vector<Sequencer*> sequencers_;
};

}  // namespace engine
