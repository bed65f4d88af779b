/*
 * Tests the switch between a level's normal and combat music, both by the sources' state and by
 * what reaches the mixed output. MakeMusic builds the event manager, settings, three looping
 * sources and the manager; Encounter then raises the events that swap the tracks. Because the
 * normal clip sounds on the left and the combat clip on the right, Listen can read both volumes
 * from a single stereo frame while they overlap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/audio/GameMusicManager.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/EventManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using gloam::AudioSettings;
using gloam::EaseCSS;
using gloam::EventManager;
using gloam::GameMusicManager;

constexpr float kLevel = 0.2f;
constexpr float kNormalVolume = 0.8f;
constexpr float kCombatVolume = 0.6f;

// A looping stereo clip of one level on one side only, so the mix's sides tell the two tracks' volumes apart.
std::shared_ptr<const AudioClip> Side(int side, float seconds) {
    auto clip = std::make_shared<AudioClip>(side == 0 ? "normal" : "combat", seconds);
    clip->frequency = engine::AudioMixer::kDefaultSampleRate;
    clip->channels = 2;
    // Two interleaved samples per frame, all silent at first.
    clip->samples.assign(static_cast<std::size_t>(seconds * clip->frequency) * 2, 0.0f);
    // Starts at the side's own index and skips the other channel: side 1 fills samples 1, 3, 5 and
    // so on.
    for (std::size_t i = static_cast<std::size_t>(side); i < clip->samples.size(); i += 2) clip->samples[i] = kLevel;
    return clip;
}

std::shared_ptr<EaseCSS> Fade(float seconds) {
    auto css = std::make_shared<EaseCSS>();
    css->duration = gloam::AmountFloatVar(seconds);
    css->delayBeforeAnimation = gloam::AmountFloatVar(0.0f);
    return css;
}

// A level's music, heard through the mix: the left side is the normal track, the right the combat track.
class GameMusicManagerTest : public gloam::testing::SceneFixture {
protected:
    AudioSource& Source(const char* name, std::shared_ptr<const AudioClip> clip, float volume) {
        auto& source = Create(name).AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.SetVolume(volume);
        source.loop = true;
        return source;
    }

    // With music off the ambient source is not started here, so a test can see whether switching
    // music on starts it.
    void MakeMusic(bool musicOn = true) {
        Create("Events").AddComponent<EventManager>();
        settings = &Create("Audio").AddComponent<AudioSettings>();
        settings->SetMusicOn(musicOn);
        // The clips differ in length so that a matching fraction and a matching second give
        // different positions.
        normal = &Source("Normal", Side(0, 4.0f), kNormalVolume);
        combat = &Source("Combat", Side(1, 8.0f), kCombatVolume);
        // Shares the left side with the normal track, so its volume is 0 to keep it out of the
        // measured level.
        ambient = &Source("Ambient", Side(0, 1.0f), 0.0f);
        if (musicOn) ambient->Play();
        manager = &Create("Music").AddComponent<GameMusicManager>();
        manager->normalMusicAudioSource = *normal;
        manager->combatMusicAudioSource = *combat;
        manager->ambientMusicAudioSource = *ambient;
        manager->normalInCSS = Fade(1.0f);
        manager->normalOutCSS = Fade(1.0f);
        manager->combatInCSS = Fade(1.0f);
        manager->combatOutCSS = Fade(1.0f);
        StepFrames(1);
    }

    static void Encounter(bool starts) {
        EventManager::TriggerEvent(starts ? EventManager::OnEncounterBarAppears : EventManager::OnEncounterBarDisappears,
                                   gloam::EventParam::Empty());
    }

    // Each side's level in the mix of the next frame.
    struct Heard {
        float normal;
        float combat;
    };
    // Advances one frame on each call, so a loop of calls also moves the fades forward.
    Heard Listen() {
        StepFrames(1);
        auto mix = app().GetService<engine::AudioSystem>().lastMix();
        EXPECT_FALSE(mix.empty());
        // EXPECT records the failure but carries on, so this return keeps the indexing below from
        // running on an empty mix.
        if (mix.empty()) return {0, 0};
        // The last two samples are the newest left and right values of the frame.
        return {mix[mix.size() - 2] / kLevel, mix[mix.size() - 1] / kLevel};
    }

    AudioSettings* settings = nullptr;
    AudioSource* normal = nullptr;
    AudioSource* combat = nullptr;
    AudioSource* ambient = nullptr;
    GameMusicManager* manager = nullptr;
};

TEST_F(GameMusicManagerTest, AnEncounterCrossfadesToTheCombatTrackAndItsEndBack) {
    MakeMusic();
    StepSeconds(0.5f);
    Heard before = Listen();
    EXPECT_NEAR(before.normal, kNormalVolume, 1e-4f);
    EXPECT_EQ(before.combat, 0.0f);

    Encounter(true);
    // The combat track has not been faded yet: it comes in at its authored volume, the normal one fades out.
    std::vector<Heard> fade;
    // 80 frames at 60 per second are about 1.33 s, enough to outlast the 1 s fade. Index 30 is
    // then close to its middle, where the normal track should be near 0.4.
    for (int frame = 0; frame < 80; ++frame) fade.push_back(Listen());
    EXPECT_NEAR(fade[2].combat, kCombatVolume, 1e-4f);
    EXPECT_NEAR(fade[30].normal, kNormalVolume * 0.5f, 0.03f) << "half way through the second's fade";
    // The outgoing volume may not rise between frames; the small allowance absorbs rounding.
    for (std::size_t i = 1; i < 60; ++i) EXPECT_LE(fade[i].normal, fade[i - 1].normal + 1e-6f) << i;
    EXPECT_EQ(fade.back().normal, 0.0f);
    EXPECT_FALSE(normal->isPlaying()) << "stopped once faded out";

    Encounter(false);
    fade.clear();
    for (int frame = 0; frame < 80; ++frame) fade.push_back(Listen());
    // This time both tracks have a fade behind them, so the normal one climbs from 0 and passes
    // about 0.4 here while the combat one falls through about 0.3.
    EXPECT_NEAR(fade[30].normal, kNormalVolume * 0.5f, 0.03f) << "the normal track rises from where it was left";
    EXPECT_NEAR(fade[30].combat, kCombatVolume * 0.5f, 0.03f);
    EXPECT_NEAR(fade.back().normal, kNormalVolume, 1e-4f);
    EXPECT_EQ(fade.back().combat, 0.0f);
    EXPECT_FALSE(combat->isPlaying());
    EXPECT_TRUE(ambient->isPlaying()) << "the ambient bed is never touched";
}

TEST_F(GameMusicManagerTest, AFadeOutDoesNotStopATrackThatANewerSwitchBringsBack) {
    MakeMusic();
    StepSeconds(0.5f);
    Encounter(true);
    // Only 0.3 s into the 1 s fade, so the normal track is still audible when the encounter ends.
    StepSeconds(0.3f);
    Encounter(false);  // the encounter is over before the normal track has faded out
    // Runs past the end of both the interrupted fade and the new one. A stop left over from the
    // first fade would have silenced the normal track by now.
    StepSeconds(2.0f);
    EXPECT_TRUE(normal->isPlaying());
    EXPECT_NEAR(Listen().normal, kNormalVolume, 1e-4f);
    EXPECT_FALSE(combat->isPlaying());
}

TEST_F(GameMusicManagerTest, TheIncomingTrackStartsAtTheSameFractionOfItsClip) {
    MakeMusic();
    StepSeconds(1.0f);  // a quarter of the 4 s normal clip
    const float fraction = normal->time() / 4.0f;
    Encounter(true);
    // Read with no frame in between, so the position must be set during the event itself. At 1 s
    // of 4 s the fraction is 0.25, which is 2 s into the combat clip.
    EXPECT_NEAR(combat->time(), fraction * 8.0f, 1e-3f) << "a quarter of the 8 s combat clip, not the same second";
}

TEST_F(GameMusicManagerTest, WithMusicOffNothingPlaysUntilSwitchedOnThenTheCurrentTrack) {
    MakeMusic(false);
    // Nothing may sound yet, but the switch has to be remembered for when music comes on.
    Encounter(true);
    StepSeconds(0.5f);
    EXPECT_FALSE(normal->isPlaying());
    EXPECT_FALSE(combat->isPlaying());
    EXPECT_FALSE(ambient->isPlaying());

    settings->ToggleMusic();
    EXPECT_TRUE(ambient->isPlaying());
    EXPECT_TRUE(combat->isPlaying()) << "the encounter began meanwhile";
    EXPECT_FALSE(normal->isPlaying());
    // The track starts at its authored volume rather than at the silent end of a fade in.
    EXPECT_EQ(combat->volume(), kCombatVolume);
}

TEST_F(GameMusicManagerTest, MusicOffDuringACrossfadePausesOnlyTheCurrentTrack) {
    MakeMusic();
    StepSeconds(0.5f);
    Encounter(true);
    StepSeconds(0.3f);
    settings->ToggleMusic();
    EXPECT_FALSE(combat->isPlaying()) << "paused";
    EXPECT_FALSE(ambient->isPlaying());
    EXPECT_TRUE(normal->isPlaying()) << "the outgoing track fades on";
    // With the 0.3 s before the toggle this makes 1.3 s, beyond the 1 s fade out.
    StepSeconds(1.0f);
    EXPECT_FALSE(normal->isPlaying()) << "and stops at the fade's end";
}

}  // namespace
