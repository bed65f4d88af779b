#pragma once

#include <string_view>

#include "engine/assets/Fields.h"
#include "game/foundation/HandlerList.h"
#include "game/foundation/MonoSingleton.h"

namespace gloam {

// The player's sound and music switches, kept in the default save file. Each silences its bus of the mix at
// once (effects, music); the music itself listens to OnMusicToggled, one-shot sounds to OnSoundToggled.
class AudioSettings final : public MonoSingleton<AudioSettings> {
public:
    static constexpr std::string_view SoundEnabledKey = "SOUND_ENABLED";
    static constexpr std::string_view MusicEnabledKey = "MUSIC_ENABLED";

    bool SoundOn() const { return soundOn_; }
    bool MusicOn() const { return musicOn_; }
    // Neither saves nor notifies.
    void SetMusicOn(bool on) { musicOn_ = on; }

    // Flip, notify, then save.
    void ToggleSound();
    void ToggleMusic();

    HandlerList<> OnSoundToggled;
    HandlerList<> OnMusicToggled;

    void PostAwake() override;

    static void Reflect(engine::Fields<AudioSettings>& fields);

private:
    void ApplyToMix() const;
    static void Save(std::string_view key, bool on);

    bool soundOn_ = true;
    bool musicOn_ = true;
};

}  // namespace gloam
