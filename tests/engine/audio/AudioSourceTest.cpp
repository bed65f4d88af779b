/*
 * Checks a source's playing state and position as frames go by, without looking at the sound it
 * makes. Every test shares a fixture that puts a half-second clip on one speaker, then calls the
 * source's controls and steps time. The checks use isPlaying and time together, because a source
 * waiting for its delay counts as playing while its position stays at zero.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioSourceTest : public gloam::testing::SceneFixture {
protected:
    // The clip has a length but is given no samples, so the tests rest on its 0.5 s alone.
    std::shared_ptr<const AudioClip> clip = std::make_shared<AudioClip>(AudioClip{"hit", 0.5f});
    AudioSource& source = Create("Speaker").AddComponent<AudioSource>();

    void SetUp() override { source.SetClip(clip); }
};

TEST_F(AudioSourceTest, PlaysToTheClipsEndOnRealTimeEvenWhenTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    StepFrames(1);
    EXPECT_NEAR(source.time(), kFrame, 1e-6);
    // One frame and 0.45 s make about 0.467 s, still inside the clip. The next 0.1 s passes its
    // end, and the position returns to zero.
    StepSeconds(0.45f);
    EXPECT_TRUE(source.isPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingWrapsAndPitchSpeedsPlaybackUp) {
    source.loop = true;
    source.pitch = 2.0f;
    source.Play();
    StepSeconds(0.3f);  // 0.6 s of clip: once round and 0.1 s in
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 0.01f);
}

TEST_F(AudioSourceTest, DelayPauseAndSwitchingOff) {
    source.PlayDelayed(0.2f);
    EXPECT_TRUE(source.isPlaying());
    StepFrames(1);
    StepSeconds(0.1f);
    EXPECT_EQ(source.time(), 0.0f) << "still waiting for its delay";
    // About 0.317 s have now passed, beyond the delay of 0.2 s.
    StepSeconds(0.2f);
    EXPECT_GT(source.time(), 0.0f);

    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    float heldAt = source.time();
    // This is longer than the clip, so a position that still moved would show.
    StepSeconds(1.0f);
    EXPECT_EQ(source.time(), heldAt);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());

    // Deactivating stops playback for good, unlike Pause: activating the object again does not
    // resume it.
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().SetActive(true);
    EXPECT_FALSE(source.isPlaying()) << "play on awake is off by default";
}

TEST_F(AudioSourceTest, WithoutAClipOrWhileInactiveNothingPlays) {
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.SetClip(clip);
    source.gameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
