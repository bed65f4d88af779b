/*
 * Checks footstep and cutscene sounds by counting how many pooled players are busy. The fixture
 * creates the event manager, the sound settings and the player pool before the component that uses
 * them. Footsteps arrive as animation events on the model, pauses as triggered events and the
 * cutscene sound through a timeline track, and busy() shows the outcome of all three.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationEventDispatch.h"
#include "engine/audio/AudioClip.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/timeline/Sequencer.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/audio/CharacterStepsAudio.h"
#include "game/audio/TimelineAudioData.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/EventManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::AudioClipPlayer;
using gloam::CharacterStepsAudio;
using gloam::EventManager;

class CharacterStepsAudioTest : public gloam::testing::SceneFixture {
protected:
    void SetUp() override {
        Create("Events").AddComponent<EventManager>();
        Create("Audio").AddComponent<gloam::AudioSettings>();
        player = &Create("AudioClipPlayer").AddComponent<AudioClipPlayer>();
        model = &Create("Model");
        steps = &model->AddComponent<CharacterStepsAudio>();
        // Both clips last 0.2 s, so the timings below hold whichever one is played.
        steps->stepSFX = {std::make_shared<engine::AudioClip>("step_a", 0.2f),
                          std::make_shared<engine::AudioClip>("step_b", 0.2f)};
        StepFrames(1);
    }

    // The footstep frame of a walking clip.
    void Step() { engine::DeliverAnimationEvent(*model, engine::NamedEvent("OnStep")); }
    // Players taken from the pool and not yet returned. The result is unsigned, so it would wrap
    // to a huge number if more players were idle than the initial size.
    std::size_t busy() const { return AudioClipPlayer::kInitialPoolSize - player->idleCount(); }

    AudioClipPlayer* player = nullptr;
    engine::GameObject* model = nullptr;
    CharacterStepsAudio* steps = nullptr;
};

TEST_F(CharacterStepsAudioTest, AFootstepFramePlaysAStepThatThePauseSilences) {
    Step();
    EXPECT_EQ(busy(), 1u);
    // Longer than the 0.2 s clip, so its player must be back in the pool.
    StepSeconds(0.5f);
    EXPECT_EQ(busy(), 0u);

    EventManager::TriggerEvent(EventManager::OnGameplayIsPaused, gloam::EventParam::Empty());
    Step();
    EXPECT_EQ(busy(), 0u) << "quiet while paused";
    EventManager::TriggerEvent(EventManager::OnGameplayIsUnpaused, gloam::EventParam::Empty());
    Step();
    EXPECT_EQ(busy(), 1u);
}

TEST_F(CharacterStepsAudioTest, ACutscenesSoundPlaysOnceAtItsTimeAndNotWhileSoundIsOff) {
    auto track = std::make_shared<gloam::TimelineAudioData>();
    track->time = 0.25f;
    track->audioClip = steps->stepSFX.front();
    auto clip = std::make_shared<engine::TimelineAsset>();
    clip->tracks.push_back(track);
    auto& sequencer = Create("Cutscene").AddComponent<engine::Sequencer>();
    sequencer.clip = clip;
    sequencer.Play();
    // Stops short of the track's 0.25 s. The next 0.1 s reaches about 0.3 s, past the start but
    // before the sound ends at 0.45 s, so its player is still busy.
    StepSeconds(0.2f);
    EXPECT_EQ(busy(), 0u);
    StepSeconds(0.1f);
    EXPECT_EQ(busy(), 1u);

    gloam::AudioSettings::Instance()->ToggleSound();
    StepSeconds(1.0f);
    sequencer.Play();
    StepSeconds(0.5f);
    EXPECT_EQ(busy(), 0u) << "sound effects are off";
}

}  // namespace
