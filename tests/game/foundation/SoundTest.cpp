/*
 * Tests the pooled clip player together with the saved sound and music switches. The player hands
 * each request to a child AudioSource, takes it back on real time, and follows the settings once
 * its first frame has subscribed to them; the settings must therefore exist before that frame.
 * Some tests look at the sources under the player's transform, others at the loudness of the mixed
 * output, which also shows what is playing but silenced. Scene loads replace both components, so
 * tests that go on afterwards fetch the new instances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/save/SaveStore.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/AudioSettings.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::AudioClipPlayer;
using gloam::AudioSettings;
using Clip = AudioClipPlayer::Clip;

// The clip has a length but no samples, which is enough for tests that only ask what is playing
// and for how long.
Clip MakeClip(std::string name, float length = 0.5f) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), length});
}

// A clip that sounds: `seconds` of one level at the mixer's rate.
Clip Tone(float level, float seconds = 0.5f) {
    auto clip = std::make_shared<engine::AudioClip>("tone", seconds);
    clip->frequency = engine::AudioMixer::kDefaultSampleRate;
    // Half a second fills half the sample rate's worth of entries. A constant level makes the mix
    // predictable, as overlapping tones simply add up.
    clip->samples.assign(static_cast<std::size_t>(seconds * clip->frequency), level);
    return clip;
}

// The loudest sample of the last frame's mix.
float Loudest() {
    float loudest = 0;
    for (float sample : engine::Application::Current().GetService<engine::AudioSystem>().lastMix()) {
        // The absolute value lets negative samples count as loud too, and an empty mix reads as 0.
        loudest = std::max(loudest, std::fabs(sample));
    }
    return loudest;
}

class SoundTest : public gloam::testing::SceneFixture {
protected:
    // Settings first, as every scene that plays sounds has them; the player's first frame follows.
    void MakeAudio() {
        engine::GameObject& audio = Create("Audio");
        settings = &audio.AddComponent<AudioSettings>();
        player = &Create("AudioClipPlayer").AddComponent<AudioClipPlayer>();
        // This frame does the player's setup: the idle sources exist and the settings are
        // subscribed to only once it has run.
        StepFrames(1);
    }

    // Reads the pool from outside by walking the player's children, so idle, inactive sources are
    // included. The pointers belong to the scene and are gathered afresh on each call because the
    // pool can grow.
    std::vector<engine::AudioSource*> Sources() const {
        std::vector<engine::AudioSource*> sources;
        engine::Transform& root = player->transform();
        for (int i = 0; i < root.childCount(); ++i) {
            sources.push_back(root.GetChild(i).gameObject().GetComponent<engine::AudioSource>());
        }
        return sources;
    }

    int Playing() const {
        int playing = 0;
        for (engine::AudioSource* source : Sources()) playing += source->isPlaying() ? 1 : 0;
        return playing;
    }

    engine::SaveStore& store() { return app().GetService<engine::SaveStore>(); }

    AudioSettings* settings = nullptr;
    AudioClipPlayer* player = nullptr;
};

TEST_F(SoundTest, TheSameClipStartsAtMostThreeTimesAFrame) {
    MakeAudio();
    Clip hit = MakeClip("hit");
    Clip miss = MakeClip("miss");
    // Five requests in one frame give three starts. The cap is held per clip, so the other clip
    // still gets through.
    for (int i = 0; i < 5; ++i) player->Play(hit);
    player->Play(miss, 1.5f);
    EXPECT_EQ(Playing(), 4) << "three hits and the other clip";
    StepFrames(1);
    for (int i = 0; i < 5; ++i) player->Play(hit);
    // The half-second clips of the previous frame are still running: 4 + 3 = 7 busy sources, which
    // leaves 3 of the 10 idle.
    EXPECT_EQ(Playing(), 7) << "the cap starts afresh every frame";
    EXPECT_EQ(player->idleCount(), 3u);
}

TEST_F(SoundTest, SourcesAreSetUpPlayedAndReturnedOnRealTime) {
    MakeAudio();
    ASSERT_EQ(Sources().size(), 10u);
    for (engine::AudioSource* source : Sources()) {
        EXPECT_EQ(source->gameObject().name, "ClipPlayer");
        EXPECT_FALSE(source->gameObject().activeSelf()) << "idle sources are inactive";
        EXPECT_FALSE(source->isPlaying());
    }

    Clip chime = MakeClip("chime", 0.5f);
    player->Play(chime, 0.8f);
    engine::AudioSource* used = nullptr;
    // Exactly one source is playing, so keeping the last match finds it.
    for (engine::AudioSource* source : Sources()) used = source->isPlaying() ? source : used;
    ASSERT_NE(used, nullptr);
    EXPECT_TRUE(used->gameObject().activeSelf());
    EXPECT_EQ(used->clip(), chime);
    EXPECT_FLOAT_EQ(used->pitch, 0.8f);
    // The second argument of Play went to the pitch, and the volume stays at 1. For PlayRandom the
    // second argument is the volume.
    EXPECT_FLOAT_EQ(used->volume(), 1.0f);
    EXPECT_EQ(player->idleCount(), 9u);

    engine::Time::SetTimeScale(0);  // a paused game does not hold sources back
    // 0.55 s lies between the clip's end at 0.5 s and the release at 0.6 s. The next step reaches
    // 0.65 s and crosses it.
    StepSeconds(0.55f);
    EXPECT_TRUE(used->gameObject().activeSelf());
    EXPECT_EQ(player->idleCount(), 9u) << "held until the clip's length plus 0.1 s";
    StepSeconds(0.1f);
    EXPECT_EQ(player->idleCount(), 10u);
    EXPECT_FALSE(used->gameObject().activeSelf());
    // A returned source drops its clip, so the pool holds no reference to a sound that has
    // finished.
    EXPECT_EQ(used->clip(), nullptr);

    player->Play(chime);
    EXPECT_TRUE(used->isPlaying()) << "the last source back is the first out";
    engine::Time::SetTimeScale(1);
}

TEST_F(SoundTest, AnEmptyPoolGrowsAndKeepsWhatItGrew) {
    MakeAudio();
    // Each clip is a separate object, so the per-clip cap does not interfere. Twelve requests use
    // up the ten sources and force two more to be made.
    for (int i = 0; i < 12; ++i) player->Play(MakeClip("clip" + std::to_string(i)));
    EXPECT_EQ(Playing(), 12);
    EXPECT_EQ(Sources().size(), 12u);
    // 0.7 s passes the 0.5 s clip length plus the 0.1 s margin, so all twelve come back and none
    // is discarded.
    StepSeconds(0.7f);
    EXPECT_EQ(player->idleCount(), 12u);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundTest, MissingClipsAndListsAreIgnored) {
    MakeAudio();
    player->Play(nullptr);
    player->PlayRandom({}, 1.0f);
    // A list may hold null entries, and picking one is dropped quietly just as an empty list is.
    player->PlayRandom({nullptr}, 1.0f);
    EXPECT_EQ(Playing(), 0);

    std::vector<Clip> clips = {MakeClip("a"), MakeClip("b"), MakeClip("c")};
    player->PlayRandom(clips, 0.25f);
    ASSERT_EQ(Playing(), 1);
    for (engine::AudioSource* source : Sources()) {
        if (!source->isPlaying()) continue;
        EXPECT_FLOAT_EQ(source->volume(), 0.25f);
        EXPECT_NE(std::find(clips.begin(), clips.end(), source->clip()), clips.end());
    }
    // Missing sounds are accepted input, so they must not leave a log entry either.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SoundTest, SwitchingSoundOffLetsPlayingSoundsEndAndDropsNewOnes) {
    MakeAudio();
    Clip hit = MakeClip("hit");
    player->Play(hit);
    settings->ToggleSound();
    EXPECT_TRUE(player->muted());
    EXPECT_EQ(Playing(), 1) << "the playing sound runs on";
    StepFrames(1);
    player->Play(hit);
    player->PlayRandom({hit}, 1.0f);
    EXPECT_EQ(Playing(), 1);
    // Waiting for the old sound to end shows that both requests made while muted were dropped and
    // not queued for later.
    StepSeconds(0.7f);
    EXPECT_EQ(Playing(), 0);

    settings->ToggleSound();
    player->Play(hit);
    EXPECT_EQ(Playing(), 1);
}

// Sound lists pick with the player's own generator: the gameplay's sequences are the same with sounds or
// without, and the same seed picks the same clips.
TEST_F(SoundTest, PickingFromASoundListLeavesTheGameplayRandomSequenceAlone) {
    // At 0.01 s plus the 0.1 s margin a source is free again within the 0.2 s step, so every round
    // starts with nothing playing.
    const std::vector<Clip> clips = {MakeClip("a", 0.01f), MakeClip("b", 0.01f), MakeClip("c", 0.01f)};
    const Clip only = MakeClip("only", 0.01f);
    auto picks = [&] {
        std::vector<std::string> picked;
        for (int i = 0; i < 12; ++i) {
            player->PlayRandom({only}, 1.0f);
            player->PlayRandom(clips, 1.0f);
            for (engine::AudioSource* source : Sources()) {
                // The single-entry list is played as well but filtered out, leaving one recorded
                // name per round.
                if (source->isPlaying() && source->clip() != only) picked.push_back(source->clip()->name);
            }
            StepSeconds(0.2f);
        }
        return picked;
    };
    // The first value of each gameplay generator is read ahead, then both are seeded again. If the
    // sounds drew even once from either, the later reads would give a different number.
    engine::Random::InitState(7);
    engine::SharedRandom::Seed(8);
    const float gameplay = engine::Random::value();
    const double shared = engine::SharedRandom::NextDouble();
    engine::Random::InitState(7);
    engine::SharedRandom::Seed(8);

    MakeAudio();
    const std::vector<std::string> first = picks();
    settings->ToggleSound();
    // A pick made while muted is included, because dropping the sound must not disturb the
    // generators either.
    player->PlayRandom(clips, 1.0f);
    settings->ToggleSound();
    EXPECT_EQ(engine::Random::value(), gameplay);
    EXPECT_EQ(engine::SharedRandom::NextDouble(), shared);

    ASSERT_EQ(first.size(), 12u);
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 1u) << "the list is picked from";
    LoadScene(3, "Next", [](engine::Scene&) {
        engine::GameObject::Create("Audio").AddComponent<AudioSettings>();
        engine::GameObject::Create("AudioClipPlayer").AddComponent<AudioClipPlayer>();
    });
    StepFrames(1);
    // The old player was destroyed with its scene, and picks reads this member, so it has to be
    // replaced first. The settings member is not renewed and must not be used from here on.
    player = AudioClipPlayer::Instance().Get();
    EXPECT_EQ(picks(), first) << "a new player of the same run picks the same clips";
}

// The switches act on the mix at once: what plays runs on, unheard.
TEST_F(SoundTest, TheSwitchesSilenceEffectsAndMusicAtOnce) {
    MakeAudio();
    player->Play(Tone(0.25f));
    // Music runs on its own source outside the pool, so Playing does not count it and only the
    // sound effect shows up there.
    auto& music = Create("Music").AddComponent<engine::AudioSource>();
    music.bus = engine::AudioBus::Music;
    music.loop = true;
    music.SetClip(Tone(0.125f));
    music.Play();
    StepFrames(1);
    // Both tones sound: 0.25 + 0.125 = 0.375. With effects off only the music's 0.125 remains, and
    // with both off the mix is 0.
    EXPECT_FLOAT_EQ(Loudest(), 0.375f);
    settings->ToggleSound();
    StepFrames(1);
    EXPECT_FLOAT_EQ(Loudest(), 0.125f);
    EXPECT_EQ(Playing(), 1);
    settings->ToggleMusic();
    StepFrames(1);
    EXPECT_EQ(Loudest(), 0.0f);
    settings->ToggleSound();
    settings->ToggleMusic();
    StepFrames(1);
    EXPECT_FLOAT_EQ(Loudest(), 0.375f);

    // Written straight to the store, without touching the current settings, so the next scene has
    // to pick it up by loading.
    store().Save(AudioSettings::SoundEnabledKey, false);
    LoadScene(3, "Next", [](engine::Scene&) {
        engine::GameObject::Create("Audio").AddComponent<AudioSettings>();
        engine::GameObject::Create("AudioClipPlayer").AddComponent<AudioClipPlayer>();
        auto& tune = engine::GameObject::Create("Music").AddComponent<engine::AudioSource>();
        tune.SetClip(Tone(0.125f));
        tune.playOnAwake = true;
        tune.bus = engine::AudioBus::Music;
        // The bus is left at its default, which the sound switch covers. If the hum were audible
        // in the first frame, the level would be 0.375 instead of 0.125.
        auto& hum = engine::GameObject::Create("Hum").AddComponent<engine::AudioSource>();
        hum.SetClip(Tone(0.25f));
        hum.playOnAwake = true;
    });
    StepFrames(1);
    EXPECT_FLOAT_EQ(Loudest(), 0.125f) << "effects start silenced when sound was saved off";
}

TEST_F(SoundTest, ThreeCopiesOfALoudClipInOneFrameStayWithinOne) {
    MakeAudio();
    Clip loud = Tone(0.9f);
    for (int i = 0; i < 5; ++i) player->Play(loud);
    StepFrames(1);
    EXPECT_EQ(Playing(), 3);
    // Three copies add up to 2.7 before limiting. The result must stay louder than one copy, so
    // extra copies are not simply thrown away, yet never go above 1.
    EXPECT_GT(Loudest(), 0.9f);
    EXPECT_LE(Loudest(), 1.0f);
}

TEST_F(SoundTest, SwitchesDefaultToOnAndPersistAcrossScenes) {
    MakeAudio();
    EXPECT_TRUE(settings->SoundOn());
    EXPECT_TRUE(settings->MusicOn());

    std::vector<std::string> heard;
    gloam::Handler<> onMusic = [&heard] { heard.push_back("music"); };
    // Reads the switch from inside the notification, so hearing "sound off" proves that the value
    // changes before the handlers run.
    gloam::Handler<> onSound = [&heard, this] { heard.push_back(settings->SoundOn() ? "sound on" : "sound off"); };
    settings->OnMusicToggled.Add(onMusic);
    settings->OnSoundToggled.Add(onSound);
    settings->ToggleMusic();
    settings->ToggleSound();
    EXPECT_EQ(heard, (std::vector<std::string>{"music", "sound off"}));
    // The fallback passed is true, so a false result can only come from a saved value.
    EXPECT_FALSE(store().Load(AudioSettings::SoundEnabledKey, true));
    EXPECT_FALSE(store().Load(AudioSettings::MusicEnabledKey, true));
    // A second store on the same directory shares no memory with the first and therefore sees only
    // what reached the disk.
    engine::SaveStore fromDisk(store().directory());
    EXPECT_FALSE(fromDisk.Load(AudioSettings::SoundEnabledKey, true)) << "written to the default save file";

    settings->SetMusicOn(true);
    EXPECT_TRUE(settings->MusicOn());
    EXPECT_EQ(heard.size(), 2u) << "the plain set neither notifies";
    EXPECT_FALSE(store().Load(AudioSettings::MusicEnabledKey, true)) << "nor saves";

    LoadScene(3, "Next", [](engine::Scene&) {
        engine::GameObject::Create("Audio").AddComponent<AudioSettings>();
        engine::GameObject::Create("AudioClipPlayer").AddComponent<AudioClipPlayer>();
    });
    StepFrames(1);
    EXPECT_FALSE(AudioSettings::Instance()->SoundOn());
    // Music is off here because the plain set to true was never saved, so the earlier toggle is
    // what the new scene loads.
    EXPECT_FALSE(AudioSettings::Instance()->MusicOn());
    EXPECT_TRUE(AudioClipPlayer::Instance()->muted());
}

TEST_F(SoundTest, APlayerWithoutSettingsFailsItsFirstFrameAndStaysUnmuted) {
    player = &Create("AudioClipPlayer").AddComponent<AudioClipPlayer>();
    // The first frame looks for the settings and logs one error when there are none. It is not
    // tried again, so settings added later do not reach this player.
    StepFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    settings = &Create("Audio").AddComponent<AudioSettings>();
    settings->ToggleSound();
    EXPECT_FALSE(player->muted()) << "it never subscribed";
}

}  // namespace
