#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class AudioSource;

// Advances every enabled audio source once per frame, after Update.
class AudioSystem final : public FrameSystem {
public:
    explicit AudioSystem(Application& app);

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    std::size_t sourceCount() const { return sources_.size(); }

private:
    void OnFrame() override;

    std::vector<AudioSource*> sources_;
};

}  // namespace engine
