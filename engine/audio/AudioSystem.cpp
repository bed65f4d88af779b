#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem(Application& app) : FrameSystem(app, ScheduledSlot("AudioSystem")) {}

void AudioSystem::Add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::OnFrame() {
    const float seconds = Time::unscaledDeltaTime();
    for (AudioSource* source : sources_) source->Advance(seconds);
}

}  // namespace engine
