#pragma once

#include <vector>

#include "engine/core/Application.h"

namespace engine {

class AudioSource;

// Advances every enabled audio source once per frame, after Update.
class AudioSystem final : public Service {
public:
    explicit AudioSystem(Application& app);
    ~AudioSystem() override;

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    std::size_t sourceCount() const { return sources_.size(); }

private:
    void Advance();

    Application& app_;
    int hook_;
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
