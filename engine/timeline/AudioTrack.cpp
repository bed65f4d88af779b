/*
 * Plays sounds at key times through an AudioSource that the player adds to the bound object when
 * first needed. Advance hands the step's keys to PlayKey, which reuses that source, while Pause,
 * Resume and Finish act on it only if it exists.
 */
#include "engine/timeline/AudioTrack.h"

#include "engine/assets/Reflection.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

class AudioPlayer final : public TrackPlayer {
public:
    AudioPlayer(const AudioTrack& track, GameObject& bound) : track_(track), bound_(bound) {}

    void Advance(double from, double to) override {
        ForEachKeyIn(track_.keys, from, to, [this](const SoundKey& key) { PlayKey(key); });
    }

    void Pause() override {
        if (AudioSource* source = source_.Get()) source->Pause();
    }

    void Resume() override {
        if (AudioSource* source = source_.Get()) source->UnPause();
    }

    void Finish() override {
        AudioSource* source = source_.Get();
        if (source == nullptr) return;
        source->Stop();
        // The component was added for this play alone; left in place, each replay with sound would
        // add another to the object.
        Object::Destroy(source);
    }

private:
    void PlayKey(const SoundKey& key) {
        // A key without a clip returns before touching the source, so it does not cut a sound that
        // is playing.
        if (key.clip == nullptr) return;
        AudioSource* source = Source();
        if (source == nullptr) return;
        source->SetClip(key.clip);
        source->SetVolume(key.volume);
        source->Play();
    }

    AudioSource* Source() {
        // Adding the source lazily means a play that reaches no key with a clip leaves the object
        // without an extra component.
        if (AudioSource* source = source_.Get()) return source;
        GameObject* object = bound_.Get();
        if (object == nullptr) return nullptr;
        source_ = &object->AddComponent<AudioSource>();
        return source_.Get();
    }

    const AudioTrack& track_;
    Ref<GameObject> bound_;
    Ref<AudioSource> source_;
};

}  // namespace

void SoundKey::Reflect(Fields<SoundKey>& fields) {
    fields.Field("time", &SoundKey::time);
    fields.Field("clip", &SoundKey::clip);
    fields.Field("volume", &SoundKey::volume);
}

std::unique_ptr<TrackPlayer> AudioTrack::CreatePlayer(GameObject& bound) const {
    return std::make_unique<AudioPlayer>(*this, bound);
}

void AudioTrack::Reflect(Fields<AudioTrack>& fields) {
    fields.Base<TimelineTrack>();
    fields.Field("keys", &AudioTrack::keys);
}

}  // namespace engine
