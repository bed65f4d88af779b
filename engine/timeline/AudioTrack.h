#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/timeline/TimelineTrack.h"

namespace engine {

struct SoundKey {
    float time = 0.0f;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    static void Reflect(Fields<SoundKey>& fields);
};

// Plays each key's sound from its object as the play passes it, through a sound source of the play's own
// (a later key cuts the sound before it short). Pausing the play pauses the sound; its end stops it.
class AudioTrack final : public TimelineTrack {
public:
    std::vector<SoundKey> keys;

    double EndTime() const override { return LastKeyTime(keys); }
    std::unique_ptr<TrackPlayer> CreatePlayer(GameObject& bound) const override;

    void OnAfterLoad() { SortKeys(keys); }
    static void Reflect(Fields<AudioTrack>& fields);
};

}  // namespace engine
