#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class AudioDevice;
class AudioFileWriter;
class AudioSource;

// Once per frame, after Update: mixes every enabled audio source for the frame's real time, then advances
// them. The mix goes to the audio device when one is open; headless runs open none and mix all the same.
class AudioSystem final : public FrameSystem {
public:
    explicit AudioSystem(Application& app);
    ~AudioSystem() override;

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    std::size_t sourceCount() const { return sources_.size(); }

    AudioMixer& mixer() { return mixer_; }
    // The last frame's mix: interleaved stereo at the mixer's rate; empty when it went unmixed.
    std::span<const float> lastMix() const { return mix_; }
    // Off: frames that neither a device nor a recording takes are not mixed (sources still play on exactly as
    // they would), which spares a headless run the mixing nobody hears. On by default.
    void SetMixUnheard(bool mix) { mixUnheard_ = mix; }

    // For a windowed run: plays the mix on the sound card from now on. False (with a warning) when none can
    // be opened; the game then plays on silently.
    bool OpenDevice();
    void CloseDevice();
    bool deviceOpen() const { return device_ != nullptr; }
    const AudioDevice* device() const { return device_.get(); }

    // Writes every frame's mix from now on to a WAV file, device or not. Throws std::runtime_error naming the
    // file when it cannot be created; a write that fails later is logged and stops the recording.
    void RecordTo(const std::filesystem::path& file);
    void StopRecording();
    bool recording() const { return recording_ != nullptr; }

private:
    void OnFrame() override;
    void Record();

    std::vector<AudioSource*> sources_;
    AudioMixer mixer_;
    std::vector<float> mix_;
    // The part of a sample frame that a frame's time did not fill, carried into the next frame.
    double pendingFrames_ = 0.0;
    bool mixUnheard_ = true;
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<AudioFileWriter> recording_;
};

}  // namespace engine
