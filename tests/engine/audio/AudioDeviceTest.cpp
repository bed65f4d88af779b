/*
 * Checks the path from the engine's mix to an output device, both when one opens and when none
 * can. The first test plays a source through SDL's dummy driver and watches the queue; the second
 * asks for a driver that does not exist. Both pick the driver through an environment variable,
 * which has to be set before OpenDevice is called.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "tests/support/LeakSuppressions.h"
#include "tests/support/SceneFixture.h"

namespace {

// The device path as a windowed run uses it, on SDL's driver that plays nowhere.
class AudioDeviceTest : public gloam::testing::SceneFixture {
protected:
    // The variable belongs to the whole process, so left set it would still pick the driver for
    // tests that run later.
    ~AudioDeviceTest() override { ::unsetenv("SDL_AUDIODRIVER"); }

    engine::AudioSystem& audio = app().GetService<engine::AudioSystem>();
};

TEST_F(AudioDeviceTest, OpensOnlyWhenAskedAndTakesEachFramesMix) {
    EXPECT_FALSE(audio.deviceOpen()) << "headless runs open no device";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio.OpenDevice()) << (log.entries().empty() ? "" : log.entries().back().message);
    EXPECT_EQ(audio.device()->driver(), "dummy");
    auto clip = std::make_shared<engine::AudioClip>("tone", 0.0f);
    clip->frequency = engine::AudioMixer::kDefaultSampleRate;
    clip->samples.assign(48000, 0.25f);
    auto& source = Create("Speaker").AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.Play();
    StepFrames(30);
    // The extra 1/60 s allows for one frame's mix on top of the limit.
    EXPECT_LE(audio.device()->queuedSeconds(), engine::AudioDevice::kMaxQueuedSeconds + 1.0f / 60);
    EXPECT_TRUE(audio.OpenDevice()) << "already open";
    audio.CloseDevice();
    EXPECT_FALSE(audio.deviceOpen());
    StepFrames(1);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGamePlaysOnSilently) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sound is off:"));
    StepFrames(2);
    // Two channels of 1/60 s each: mixing goes on without a device.
    EXPECT_EQ(audio.lastMix().size(), 2u * engine::AudioMixer::kDefaultSampleRate / 60);
}

}  // namespace
