#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/MonoSingleton.h"

namespace gloam {

// Plays the game's one-shot sounds from a pool of sources on child objects. One clip starts at most
// maxClipsPlayedAtOnce times a frame, so a burst of identical hits does not stack; nothing starts while
// sound is off. A list of clips is picked from with the player's own generator, seeded from the run's seed:
// adding a sound, or switching sound off, never shifts the gameplay's random sequence.
class AudioClipPlayer final : public MonoSingleton<AudioClipPlayer> {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    struct AudioSourcePoolElement {
        engine::Ref<engine::AudioSource> source;
        bool inUse = false;
    };

    static constexpr int kInitialPoolSize = 10;
    int maxClipsPlayedAtOnce = 3;

    void Play(const Clip& clip) { Play(clip, 1.0f); }
    void Play(const Clip& clip, float pitch) { Request(clip, 1.0f, pitch); }
    void PlayRandom(const std::vector<Clip>& clips, float volume);

    bool muted() const { return muted_; }
    // Idle sources; the pool grows when a request finds none and never shrinks.
    std::size_t idleCount() const { return poolElements_.size(); }

    void PostAwake() override;
    void Start() override;
    void Update() override;

    static void Reflect(engine::Fields<AudioClipPlayer>& fields);

private:
    using Element = std::shared_ptr<AudioSourcePoolElement>;

    const Clip& Pick(const std::vector<Clip>& clips);
    void Request(const Clip& clip, float volume, float pitch);
    // Counts one start of the clip in this frame; false once its cap is reached.
    bool ClaimStart(const Clip& clip);
    void UpdateMuted();
    void PushNewElement();
    Element PopElement();
    void Release(const Element& element);
    static engine::Routine PlayRoutine(engine::Ref<AudioClipPlayer> player, Element element, Clip clip, float volume,
                                       float pitch);

    std::vector<Element> poolElements_;
    std::unordered_map<Clip, int> clipCap_;
    engine::RandomGenerator picks_;
    bool muted_ = false;
};

}  // namespace gloam
