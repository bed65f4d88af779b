/*
 * Compares the engine's mixed output, sample by sample, with what the playing sources should have
 * produced. Clips are built in memory as ramps whose values identify their frames, a speaker
 * object plays them, and the fixture steps the game while it gathers the mix of each frame into
 * one stream. The expected stream is then computed from the frame number alone. Further tests call
 * the limiter directly, and the recording tests reuse the same helpers to compare a written WAV
 * file with the stream. Sources in one test share one mix, so a test that runs several cases
 * destroys each speaker before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AudioClipReader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::AudioBus;
using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;

constexpr int kRate = AudioMixer::kDefaultSampleRate;
// At 48000 samples a second this is 800 frames of sound for each game frame, and a frame holds one
// sample for each channel.
constexpr int kFramesPerStep = kRate / 60;

// Samples are interleaved, so the length comes from the clip's frame count and not from the sample
// count. It is set here because the samples arrive after construction, when the length was still
// 0.
std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int channels = 1) {
    auto clip = std::make_shared<AudioClip>("clip", 0.0f);
    clip->frequency = kRate;
    clip->channels = channels;
    clip->samples = std::move(samples);
    clip->length = static_cast<float>(clip->frames()) / kRate;
    return clip;
}

// Frame i is (i + 1) / 10000: every frame tells where it came from, and stays below the limiter's knee.
float RampAt(std::size_t frame) { return static_cast<float>(frame + 1) / 10000.0f; }
// The ramp starts at 0.0001 and not at zero, so Sounding can count each of its frames. The longest
// ramp used here, 4800 frames, peaks at 0.48.
std::shared_ptr<const AudioClip> Ramp(std::size_t frames) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) samples[i] = RampAt(i);
    return Clip(std::move(samples));
}

// The mix that the game sends to the speaker, frame after frame, with no device open.
class AudioMixTest : public gloam::testing::SceneFixture {
protected:
    // The reference stays usable only until the speaker's object is destroyed.
    AudioSource& Speaker(std::shared_ptr<const AudioClip> clip) {
        auto& source = Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    // Steps frames and keeps their mix, interleaved stereo.
    std::vector<float> Record(int steps) {
        // lastMix holds just the latest frame, so it is copied out after every single step.
        // Stepping several frames at once would lose all but the last.
        std::vector<float> stream;
        for (int i = 0; i < steps; ++i) {
            StepFrames(1);
            auto mix = app().GetService<engine::AudioSystem>().lastMix();
            stream.insert(stream.end(), mix.begin(), mix.end());
        }
        return stream;
    }

    static std::vector<float> Left(const std::vector<float>& stream) {
        std::vector<float> left;
        for (std::size_t i = 0; i < stream.size(); i += 2) left.push_back(stream[i]);
        return left;
    }

    // The first frame whose left sample is not `expected(frame)`, or -1.
    static long FirstMismatch(const std::vector<float>& stream, const std::function<float(std::size_t)>& expected) {
        // The right sample must equal the left exactly, so this suits mono clips only. The
        // tolerance of 0.00001 is a tenth of the ramp's step of 0.0001, which means a stream
        // shifted by even one frame is reported.
        for (std::size_t i = 0; i * 2 < stream.size(); ++i) {
            if (std::fabs(stream[2 * i] - expected(i)) > 1e-5f || stream[2 * i + 1] != stream[2 * i]) {
                return static_cast<long>(i);
            }
        }
        return -1;
    }

    // Counts nonzero samples over both channels and halves the sum, which gives frames as long as
    // both sides sound together. A clip with zeros inside it would be counted short.
    static std::size_t Sounding(const std::vector<float>& stream) {
        return static_cast<std::size_t>(std::count_if(stream.begin(), stream.end(), [](float s) { return s != 0; })) / 2;
    }
};

TEST_F(AudioMixTest, EachFrameMixesItsShareOfTheSampleRate) {
    auto& system = app().GetService<engine::AudioSystem>();
    StepFrames(1);
    EXPECT_EQ(system.lastMix().size(), 2u * kFramesPerStep);
    EXPECT_EQ(Record(60).size(), 2u * kRate) << "one second of game time is one second of sound";
}

TEST_F(AudioMixTest, AClipPlaysItsSamplesFromItsPositionAtItsVolume) {
    struct Case {
        const char* name;
        std::function<void(AudioSource&)> start;
        std::size_t silentFrames;  // before the clip begins
        std::size_t fromFrame;     // of the clip
        float gain;
    };
    // The frame counts follow from the rate: a start at 0.01 s skips 0.01 * 48000 = 480 frames of
    // the clip, and a delay of 0.005 s puts 240 silent frames before it.
    const Case cases[] = {
        {"from the start", [](AudioSource& s) { s.Play(); }, 0, 0, 1},
        {"at half volume", [](AudioSource& s) { s.SetVolume(0.5f); s.Play(); }, 0, 0, 0.5f},
        {"from a set time", [](AudioSource& s) { s.Play(); s.SetTime(0.01f); }, 0, 480, 1},
        {"after a delay", [](AudioSource& s) { s.PlayDelayed(0.005f); }, 240, 0, 1},
        {"muted", [](AudioSource& s) { s.mute = true; s.Play(); }, 0, 0, 0},
    };
    constexpr std::size_t kClipFrames = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& source = Speaker(Ramp(kClipFrames));
        c.start(source);
        // Four steps give 3200 frames. The slowest case needs 240 + 2000 = 2240, so every case
        // also shows the silence after the clip's end.
        std::vector<float> stream = Record(4);
        EXPECT_EQ(FirstMismatch(stream, [&](std::size_t frame) -> float {
                      if (frame < c.silentFrames) return 0;
                      // After a delay, output frame 240 reads clip frame 0. From a set time,
                      // output frame 0 reads clip frame 480, and the clip runs out at output frame
                      // 1520.
                      std::size_t at = c.fromFrame + frame - c.silentFrames;
                      return at < kClipFrames ? RampAt(at) * c.gain : 0;
                  }),
                  -1);
        EXPECT_FALSE(source.isPlaying()) << "stopped at the clip's end";
        // Destruction waits for the end of a frame, so the step below is needed to clear this
        // speaker away before the next case plays.
        engine::Object::Destroy(source.gameObject());
        StepFrames(1);
    }
}

TEST_F(AudioMixTest, AStereoClipKeepsItsSidesApart) {
    AudioSource& source = Speaker(Clip({0.1f, -0.2f, 0.3f, -0.4f}, 2));
    source.Play();
    std::vector<float> stream = Record(1);
    // The clip's two stereo frames come out in their order, left then right, and the third frame
    // is already silent.
    EXPECT_EQ(std::vector<float>(stream.begin(), stream.begin() + 6), (std::vector<float>{0.1f, -0.2f, 0.3f, -0.4f, 0, 0}));
}

TEST_F(AudioMixTest, PitchResamplesTwoPlaysAnOctaveUpInHalfTheTime) {
    struct Case {
        float pitch;
        std::size_t soundingFrames;
    };
    constexpr std::size_t kClipFrames = 4800;  // 0.1 s
    for (const Case& c : {Case{1, 4800}, Case{2, 2400}, Case{0.5f, 9600}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& source = Speaker(Ramp(kClipFrames));
        source.pitch = c.pitch;
        source.Play();
        // Fourteen steps give 11200 frames, enough for the 9600 that the clip takes at half pitch.
        std::vector<float> stream = Record(14);
        EXPECT_EQ(Sounding(stream), c.soundingFrames);
        std::vector<float> left = Left(stream);
        // Each output frame reads the clip `pitch` frames further on, between frames by interpolation.
        for (std::size_t frame : {std::size_t{0}, std::size_t{101}, c.soundingFrames - 2}) {
            // At pitch 0.5, output frame 101 reads position 50.5, halfway between 0.0051 and
            // 0.0052, so 0.00515 is expected. The last frame checked, 9598, reads position 4799.0,
            // the clip's final frame. One output frame later would read 4799.5, past the last pair
            // that can be interpolated.
            const double at = frame * static_cast<double>(c.pitch);
            const auto below = static_cast<std::size_t>(at);
            const double fraction = at - static_cast<double>(below);
            EXPECT_NEAR(left[frame], RampAt(below) * (1 - fraction) + RampAt(below + 1) * fraction, 1e-6) << frame;
        }
        EXPECT_FALSE(source.isPlaying());
        engine::Object::Destroy(source.gameObject());
        StepFrames(1);
    }
}

// An authored pitch may be anything: the mix stays finite and within one.
TEST_F(AudioMixTest, AnEndlessOrUndefinedPitchMixesNothingWild) {
    // These pitches would break a position that is advanced or wrapped carelessly: infinity and
    // NaN poison the arithmetic, 1e30 steps far beyond the clip, and 1e-30 hardly moves at all.
    // Looping keeps the source reading its clip through all of it.
    for (float pitch : {INFINITY, NAN, 1e30f, 1e-30f}) {
        SCOPED_TRACE(pitch);
        AudioSource& source = Speaker(Ramp(100));
        source.loop = true;
        source.pitch = pitch;
        source.Play();
        std::vector<float> stream = Record(3);
        EXPECT_TRUE(std::all_of(stream.begin(), stream.end(),
                                [](float s) { return std::isfinite(s) && std::fabs(s) <= 1; }));
        engine::Object::Destroy(source.gameObject());
        StepFrames(1);
    }
}

TEST_F(AudioMixTest, ALoopingClipWrapsWithoutAGap) {
    constexpr std::size_t kClipFrames = 1000;  // not a whole number of frames' mixes
    for (float pitch : {1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        AudioSource& source = Speaker(Ramp(kClipFrames));
        source.loop = true;
        source.pitch = pitch;
        source.Play();
        // Six steps give 4800 frames, so the clip wraps four times at pitch 1 and nine times at
        // pitch 2, at different places inside a frame's mix.
        std::vector<float> stream = Record(6);
        EXPECT_EQ(FirstMismatch(stream, [&](std::size_t frame) {
                      // At pitch 2, output frame 500 reads position 1000, which wraps to clip
                      // frame 0. Both pitches are whole numbers, so no interpolation enters the
                      // expected value.
                      return RampAt(static_cast<std::size_t>(frame * pitch) % kClipFrames);
                  }),
                  -1);
        EXPECT_TRUE(source.isPlaying());
        engine::Object::Destroy(source.gameObject());
        StepFrames(1);
    }
}

TEST_F(AudioMixTest, PauseHoldsThePosition) {
    AudioSource& source = Speaker(Ramp(4800));
    source.Play();
    std::vector<float> before = Record(2);
    source.Pause();
    std::vector<float> paused = Record(3);
    source.UnPause();
    std::vector<float> after = Record(2);
    EXPECT_EQ(Sounding(paused), 0u);
    EXPECT_EQ(FirstMismatch(before, RampAt), -1);
    // Two steps played 1600 frames before the pause, so the first frame afterwards must be clip
    // frame 1600. The three paused steps must not move the position.
    EXPECT_EQ(FirstMismatch(after, [](std::size_t frame) { return RampAt(frame + 2 * kFramesPerStep); }), -1);
}

TEST_F(AudioMixTest, ASilencedBusMutesItsSourcesAtOnceWhileTheyPlayOn) {
    // Each source has its own constant level, so the sum tells which of them are heard: 0.375 for
    // both, 0.125 for music alone, 0.25 for the effect alone. The effect stays on the bus it has
    // by default.
    AudioSource& effect = Speaker(Clip(std::vector<float>(48000, 0.25f)));
    AudioSource& music = Speaker(Clip(std::vector<float>(48000, 0.125f)));
    music.bus = AudioBus::Music;
    effect.Play();
    music.Play();
    AudioMixer& mixer = app().GetService<engine::AudioSystem>().mixer();
    EXPECT_EQ(FirstMismatch(Record(1), [](std::size_t) { return 0.375f; }), -1);
    mixer.SetMuted(AudioBus::Effects, true);
    EXPECT_EQ(FirstMismatch(Record(1), [](std::size_t) { return 0.125f; }), -1);
    mixer.SetMuted(AudioBus::Music, true);
    EXPECT_EQ(Sounding(Record(1)), 0u);
    // A muted bus silences its sources without stopping them.
    EXPECT_TRUE(effect.isPlaying());
    mixer.SetMuted(AudioBus::Effects, false);
    EXPECT_EQ(FirstMismatch(Record(1), [](std::size_t) { return 0.25f; }), -1) << "back where it had got to";
}

TEST_F(AudioMixTest, CopiesOfALoudClipInOneFrameStayWithinOneWithoutWrapping) {
    std::vector<float> wave(4800);
    // Three copies add up to a peak of about 2.85, far beyond full scale, while a single copy
    // stays below one.
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = 0.95f * static_cast<float>(std::sin(i * 0.05));
    auto clip = Clip(wave);
    for (int copy = 0; copy < 3; ++copy) Speaker(clip).Play();
    std::vector<float> left = Left(Record(7));
    // Seven steps record 5600 frames, so the loop below never reads past the recording.
    ASSERT_GT(left.size(), wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i) {
        ASSERT_LE(std::fabs(left[i]), 1.0f) << i;
        // Louder than one copy, and on the same side of zero: limited, not wrapped round.
        ASSERT_GE(std::fabs(left[i]), std::fabs(wave[i]) - 1e-6f) << i;
        // A negative product would mean that the sign had flipped, as it does when a sum overflows
        // and wraps.
        ASSERT_GE(left[i] * wave[i], 0.0f) << i;
    }
}

TEST(AudioMixerLimitTest, PassesQuietSamplesAndBendsLoudOnesSmoothlyBelowOne) {
    EXPECT_EQ(AudioMixer::Limit(0.5f), 0.5f);
    EXPECT_EQ(AudioMixer::Limit(-AudioMixer::kLimiterKnee), -AudioMixer::kLimiterKnee);
    // Just above the knee the output must still be almost equal to the input, so the curve has no
    // jump where limiting starts.
    EXPECT_NEAR(AudioMixer::Limit(AudioMixer::kLimiterKnee + 1e-4f), AudioMixer::kLimiterKnee + 1e-4f, 1e-6f);
    // Starting from the knee and carrying each result forward checks that a louder input never
    // comes out quieter than the one before it.
    float previous = AudioMixer::kLimiterKnee;
    for (float level : {0.9f, 1.0f, 1.5f, 3.0f, 30.0f}) {
        const float limited = AudioMixer::Limit(level);
        EXPECT_GE(limited, previous) << level;
        EXPECT_LE(limited, 1.0f) << level;
        // Strictly below one is asked only up to 1.5. For the higher levels exactly 1.0 is
        // accepted.
        if (level <= 1.5f) {
            EXPECT_LT(limited, 1.0f) << level;
        }
        EXPECT_EQ(AudioMixer::Limit(-level), -limited) << level;
        previous = limited;
    }
    // Values that are not finite have fixed results: infinity becomes full scale and NaN becomes
    // silence, so neither reaches the output.
    EXPECT_EQ(AudioMixer::Limit(INFINITY), 1.0f);
    EXPECT_EQ(AudioMixer::Limit(NAN), 0.0f);
    EXPECT_THROW(AudioMixer(0), std::invalid_argument);
}

}  // namespace

namespace {

// Takes Speaker and Record from the mix fixture and adds a folder for the files that the tests
// write.
class AudioRecordingTest : public AudioMixTest {
protected:
    gloam::testing::TempDirectory folder;
};

TEST_F(AudioRecordingTest, TheWavFileHoldsEveryFramesMixUntilTheRecordingStops) {
    const std::filesystem::path file = folder.path() / "mix.wav";
    auto& system = app().GetService<engine::AudioSystem>();
    system.RecordTo(file);
    Speaker(Ramp(3000)).Play();
    // The recording covers 4800 frames, so it holds the 3000 of the clip and the silence that
    // follows.
    std::vector<float> stream = Record(6);
    system.StopRecording();
    // Frames stepped after the stop would make the file longer than the stream if they were still
    // written.
    StepFrames(2);

    AudioClip written = engine::AudioClipReader::Read(file, "mix.wav");
    EXPECT_EQ(written.frequency, kRate);
    EXPECT_EQ(written.channels, 2);
    ASSERT_EQ(written.samples.size(), stream.size()) << "nothing after the stop";
    for (std::size_t i = 0; i < stream.size(); ++i) {
        // The tolerance is one step of a 16-bit sample, which allows for rounding when the floats
        // are stored.
        ASSERT_NEAR(written.samples[i], stream[i], 1.0f / 32767) << "sample " << i;
    }
}

TEST_F(AudioRecordingTest, UnheardFramesGoUnmixedWhileTheSourcesPlayOnAsBefore) {
    auto& system = app().GetService<engine::AudioSystem>();
    // With no device and no recording nobody hears the mix, and this setting lets the system skip
    // it.
    system.SetMixUnheard(false);
    AudioSource& unheard = Speaker(Ramp(3000));
    unheard.Play();
    StepFrames(1);
    EXPECT_TRUE(system.lastMix().empty());
    StepFrames(2);
    EXPECT_TRUE(unheard.isPlaying()) << "3000 samples last longer than three frames";
    // 3000 frames are 3.75 game frames of 800, so the source must end during the fourth step even
    // though nothing was mixed.
    StepFrames(1);
    EXPECT_FALSE(unheard.isPlaying()) << "ended on the frame a mixed one ends";

    // Recording brings the mix back although mixing unheard frames is still switched off.
    system.RecordTo(folder.path() / "mix.wav");
    StepFrames(1);
    EXPECT_EQ(system.lastMix().size(), 2u * kFramesPerStep) << "a recording hears every frame";
}

TEST_F(AudioRecordingTest, AFileThatCannotBeCreatedIsRefusedByName) {
    // The parent folder is never made, so the file cannot be created.
    const std::filesystem::path file = folder.path() / "missing" / "mix.wav";
    auto& system = app().GetService<engine::AudioSystem>();
    try {
        system.RecordTo(file);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    // A refused start must not leave the system believing that it is recording.
    EXPECT_FALSE(system.recording());
}

}  // namespace
