/*
 * Checks that a clip decoded piece by piece during playback sounds the same as one decoded whole,
 * and that it keeps little of itself in memory. The parameterised test plays one Ogg file both
 * ways through the same source settings and compares the two mixes sample by sample. The remaining
 * tests cover when a file is streamed at all, what happens when its mix is not needed, and how an
 * unreadable or vanished file is reported. A streamed clip refers to its file and not to samples,
 * so the file has to stay in place while the clip plays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClipReader.h"
#include "engine/assets/DataError.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::AudioClip;
using engine::AudioClipReader;
using engine::AudioSource;

// 1.5 s of stereo Ogg: 440 Hz on the left, 660 Hz on the right (scripts/make-music.py).
const std::filesystem::path kTone = std::filesystem::path(GLOAM_SOURCE_DIR) / "tests/engine/audio/data/tone.ogg";

// One way of playing the tone. startAt is a position in the clip, while seconds is how much game
// time is recorded, so pitch affects how much of the clip that covers.
struct StreamCase {
    const char* name;
    float pitch;
    bool loop;
    float startAt;
    float seconds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StreamCase. Failures then show the case's name and not its raw bytes.
void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

// A streamed track sounds exactly as the same file decoded whole.
class AudioStreamTest : public gloam::testing::SceneFixture, public ::testing::WithParamInterface<StreamCase> {
protected:
    // Plays a clip on a new speaker and returns the interleaved mix. When mostHeld is given, it is
    // raised to the largest number of decoded frames the source held after any step.
    std::vector<float> Play(std::shared_ptr<const AudioClip> clip, const StreamCase& c, std::size_t* mostHeld = nullptr) {
        auto& source = Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.pitch = c.pitch;
        source.loop = c.loop;
        source.Play();
        source.SetTime(c.startAt);
        std::vector<float> stream;
        // Rounding protects the frame count from float error: 1.7 * 60 could land just below 102,
        // and a plain cast would then drop a frame.
        const int frames = static_cast<int>(std::lround(c.seconds * 60));
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            auto mix = app().GetService<engine::AudioSystem>().lastMix();
            stream.insert(stream.end(), mix.begin(), mix.end());
            if (mostHeld != nullptr) *mostHeld = std::max(*mostHeld, source.streamedFramesHeld());
        }
        // The speaker is gone before the function returns, so the second call in a test does not
        // mix with the first.
        engine::GameObject::Destroy(source.gameObject());
        StepFrames(1);
        return stream;
    }
};

TEST_P(AudioStreamTest, PlaysTheSamplesOfTheWholeFileHoldingOnlyAFramesWorth) {
    const StreamCase& c = GetParam();
    auto streamed = std::make_shared<AudioClip>(AudioClipReader::ReadStreamed(kTone, "tone.ogg"));
    auto whole = std::make_shared<AudioClip>(AudioClipReader::Read(kTone, "tone.ogg"));
    ASSERT_TRUE(streamed->streamed());
    EXPECT_TRUE(streamed->samples.empty());
    // The streamed clip knows its full length without holding any samples.
    EXPECT_EQ(streamed->streamFrames, static_cast<std::int64_t>(whole->frames()));
    EXPECT_EQ(streamed->channels, 2);

    std::size_t mostHeld = 0;
    const std::vector<float> heard = Play(streamed, c, &mostHeld);
    // The same case played from the fully decoded clip is the reference.
    const std::vector<float> expected = Play(whole, c);
    ASSERT_EQ(heard.size(), expected.size());
    std::size_t loud = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        ASSERT_NEAR(heard[i], expected[i], 1e-5f) << "sample " << i;
        // Two silent streams would also be equal, so loud samples are counted to prove that the
        // tone was really there.
        if (std::fabs(heard[i]) > 0.1f) ++loud;
    }
    EXPECT_GT(loud, heard.size() / 4) << "the tone is heard";
    // One frame of mix at 48 kHz reads 800 output frames, fewer of the file's 22 050 Hz, times the pitch.
    EXPECT_GT(mostHeld, 0u);
    // The fastest case needs about 800 * 22050 / 48000 * 1.37 = 503 clip frames for each step. The
    // limit leaves room above that and is still far below the roughly 33000 frames of the whole
    // file.
    EXPECT_LT(mostHeld, 1024u);
}

// The tone lasts 1.5 s, so the first case runs past its end, the second wraps at 1.5 s and 3.0 s,
// and the third covers 2.0 * 1.37 = 2.74 s of clip from 0.4 s and wraps twice too. The last stops
// at 1.4 s, before the end. The names become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Plays, AudioStreamTest,
                         ::testing::Values(StreamCase{"FromTheStart", 1.0f, false, 0.0f, 1.7f},
                                           StreamCase{"LoopingRoundTwice", 1.0f, true, 0.0f, 3.2f},
                                           StreamCase{"ResampledAndLooping", 1.37f, true, 0.4f, 2.0f},
                                           StreamCase{"FromASetTime", 1.0f, false, 0.9f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

class AudioStreamLoadTest : public gloam::testing::SceneFixture {};

TEST_F(AudioStreamLoadTest, AnUnheardRunNeverDecodesAndLongOggFilesAloneStream) {
    app().GetService<engine::AudioSystem>().SetMixUnheard(false);
    auto& source = Create("Speaker").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>(AudioClipReader::ReadStreamed(kTone, "tone.ogg")));
    source.Play();
    // One second stays inside the 1.5 s tone, so the source need not loop to be still playing.
    StepSeconds(1.0f);
    EXPECT_NEAR(source.time(), 1.0f, 0.02f) << "it plays on";
    EXPECT_EQ(source.streamedFramesHeld(), 0u) << "nothing opened or decoded";

    EXPECT_FALSE(AudioClipReader::Load(kTone, "tone.ogg").streamed()) << "a short clip is decoded whole";
    const auto music = std::filesystem::path(GLOAM_SOURCE_DIR) / "content/resources/music/level_calm.ogg";
    // Load picks the form by length: a track longer than kStreamAboveSeconds is streamed. This
    // check needs the game's own music file to stay longer than that.
    AudioClip track = AudioClipReader::Load(music, "level_calm.ogg");
    EXPECT_TRUE(track.streamed());
    EXPECT_GT(track.length, static_cast<float>(AudioClipReader::kStreamAboveSeconds));
}

TEST_F(AudioStreamLoadTest, AFileThatIsNoOggIsRefusedByName) {
    gloam::testing::TempDirectory folder;
    const auto file = folder.path() / "noise.ogg";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // reader opens the file.
    std::ofstream(file) << "not a sound";
    try {
        AudioClipReader::ReadStreamed(file, "resources/music/noise.ogg");
        FAIL() << "no error";
    } catch (const engine::DataError& error) {
        // The error must carry the name passed as the second argument, which differs from the path
        // on disk.
        EXPECT_NE(std::string(error.what()).find("resources/music/noise.ogg"), std::string::npos) << error.what();
    }
}

TEST_F(AudioStreamLoadTest, AStreamWhoseFileVanishesIsReportedOnceAndPlaysSilence) {
    gloam::testing::TempDirectory folder;
    const auto file = folder.path() / "tone.ogg";
    // A copy is used because the test deletes the file.
    std::filesystem::copy_file(kTone, file);
    auto& source = Create("Speaker").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>(AudioClipReader::ReadStreamed(file, "tone.ogg")));
    // The clip was read while the file existed, so the failure comes later, when playback needs
    // the samples.
    std::filesystem::remove(file);
    // Looping keeps the source wanting samples for all 30 frames, which gives a repeated error the
    // chance to appear. Just one is allowed.
    source.loop = true;
    source.Play();
    StepSeconds(0.5f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "tone.ogg"));
    for (float sample : app().GetService<engine::AudioSystem>().lastMix()) ASSERT_EQ(sample, 0.0f);
}

}  // namespace
