/*
 * Loads the two switches from the save store and pushes them to the mixer, then repeats that push
 * on each toggle. The flags here are the source of truth; the mixer and the listeners follow them.
 */
#include "game/foundation/AudioSettings.h"

#include "engine/assets/Reflection.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/save/SaveStore.h"

namespace gloam {

void AudioSettings::PostAwake() {
    auto& store = engine::Application::Current().GetService<engine::SaveStore>();
    soundOn_ = store.Load(SoundEnabledKey, true);
    musicOn_ = store.Load(MusicEnabledKey, true);
    ApplyToMix();
}

void AudioSettings::ToggleSound() {
    soundOn_ = !soundOn_;
    // Applied before the event, so handlers find both the flag and the mixer already changed.
    ApplyToMix();
    OnSoundToggled.Invoke();
    Save(SoundEnabledKey, soundOn_);
}

void AudioSettings::ToggleMusic() {
    musicOn_ = !musicOn_;
    ApplyToMix();
    OnMusicToggled.Invoke();
    Save(MusicEnabledKey, musicOn_);
}

// Silences at once what is playing too, not only what starts later.
void AudioSettings::ApplyToMix() const {
    engine::AudioMixer& mixer = engine::Application::Current().GetService<engine::AudioSystem>().mixer();
    // Mute is the inverse of the switch. Both buses are written each time, so toggling sound also
    // applies a music flag set through SetMusicOn.
    mixer.SetMuted(engine::AudioBus::Effects, !soundOn_);
    mixer.SetMuted(engine::AudioBus::Music, !musicOn_);
}

void AudioSettings::Save(std::string_view key, bool on) {
    engine::Application::Current().GetService<engine::SaveStore>().Save(key, on);
}

void AudioSettings::Reflect(engine::Fields<AudioSettings>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
