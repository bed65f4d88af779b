#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/EventParam.h"

namespace gloam {

// A level's music: the normal track, crossfaded to the combat track while the encounter bar is up and back
// when it goes, over an ambient bed that is never faded. Obeys the player's music switch.
class GameMusicManager final : public engine::Behaviour {
public:
    // On a switch the incoming track starts at the same fraction of its clip as the outgoing one.
    bool syncClipLengths = true;
    engine::Ref<engine::AudioSource> normalMusicAudioSource;
    std::shared_ptr<EaseCSS> normalInCSS;
    std::shared_ptr<EaseCSS> normalOutCSS;
    engine::Ref<engine::AudioSource> combatMusicAudioSource;
    std::shared_ptr<EaseCSS> combatInCSS;
    std::shared_ptr<EaseCSS> combatOutCSS;
    engine::Ref<engine::AudioSource> ambientMusicAudioSource;

    void SwitchToCombatMusic(const EventParam&);
    void SwitchToNormalMusic(const EventParam&);
    void OnMusicToggled();
    // Records the track that should be heard now and its authored volume.
    void SetCurrentSourceSettings(engine::Ref<engine::AudioSource> currentSource, float defaultVolume);

    // Fades one source's volume to `volume` on scaled time, after the style's delay before animation, along
    // its curve; then calls `onDone` when given.
    static engine::Routine ChangeVolume(engine::Ref<engine::AudioSource> whichSource, float volume,
                                        std::shared_ptr<EaseCSS> css, std::function<void()> onDone);

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<GameMusicManager>& fields);

private:
    struct Track {
        engine::Ref<engine::AudioSource> source;
        std::shared_ptr<EaseCSS> inCSS;
        std::shared_ptr<EaseCSS> outCSS;
        float defaultVolume = 1.0f;
        // The fade running on the source, if any.
        engine::RoutineHandle fade;
    };

    void SwitchTo(Track& incoming, Track& outgoing);
    // A newer fade of a source replaces the one still running on it, so a fade-out that began before it can
    // neither pull the volume back down nor stop the track that is coming in again.
    void Fade(Track& track, float volume, std::shared_ptr<EaseCSS> css, std::function<void()> onDone);

    Track normal_;
    Track combat_;
    bool muted_ = false;
    engine::Ref<engine::AudioSource> currentAudioSource_;
    float defaultVolume_ = 1.0f;
};

}  // namespace gloam
