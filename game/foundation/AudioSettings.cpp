#include "game/foundation/AudioSettings.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/save/SaveStore.h"

namespace gloam {

void AudioSettings::PostAwake() {
    auto& store = engine::Application::Current().GetService<engine::SaveStore>();
    soundOn_ = store.Load(SoundEnabledKey, true);
    musicOn_ = store.Load(MusicEnabledKey, true);
}

void AudioSettings::ToggleSound() {
    soundOn_ = !soundOn_;
    OnSoundToggled.Invoke();
    Save(SoundEnabledKey, soundOn_);
}

void AudioSettings::ToggleMusic() {
    musicOn_ = !musicOn_;
    OnMusicToggled.Invoke();
    Save(MusicEnabledKey, musicOn_);
}

void AudioSettings::Save(std::string_view key, bool on) {
    engine::Application::Current().GetService<engine::SaveStore>().Save(key, on);
}

void AudioSettings::Reflect(engine::Fields<AudioSettings>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
