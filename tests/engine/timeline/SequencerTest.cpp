/*
 * Drives Sequencer through small JSON clips, frame by frame, and checks when keys fire, how play,
 * pause and stop are announced, and what each kind of track leaves behind. MakeSequencer builds a
 * root object with an Actor child, whose SignalProbe records the signals that reach it, while the
 * fixture's notes collect the sequencer's own events. Tests call Play and then step time, so most
 * expectations come down to frame counts at 60 frames per second. Track targets are named by their
 * path below the root.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/assets/Json.h"
#include "engine/assets/Reflection.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/timeline/AudioTrack.h"
#include "engine/timeline/Sequencer.h"
#include "engine/timeline/TimelineAsset.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestClasses.h"

namespace {

using engine::GameObject;
using engine::Sequencer;
using engine::SequencerState;

// Notes every signal it receives with the clip time the sequencer was at.
class SignalProbe final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    // Not owned. The callbacks look at it only when an event fires, so it can be set after
    // AddComponent, but it has to be set before Play.
    Sequencer* sequencer = nullptr;
    void Awake() override {
        RegisterAnimationEvent("Mark", [this](std::string_view label) {
            // Records the label with the nearest frame number: at 0.25 s, 0.25 * 60 + 0.5 is 15.5,
            // cut to 15, which gives "c@15".
            heard.push_back(std::string(label) + "@" + std::to_string(static_cast<int>(sequencer->time() * 60 + 0.5)));
        });
        // Stops the sequencer from inside one of its own signals, while it is still working
        // through the frame.
        RegisterAnimationEvent("StopHere", [this] { sequencer->Stop(); });
    }
    static void Reflect(engine::Fields<SignalProbe>& fields) { fields.Base<engine::Behaviour>(); }
};

const gloam::testing::TestClasses registered([] { GLOAM_REGISTER_COMPONENT(SignalProbe); });

// Builds the clip in memory from text, with no asset file involved. Malformed JSON throws and
// fails the test.
std::shared_ptr<engine::TimelineAsset> Clip(const std::string& document) {
    auto clip = std::make_shared<engine::TimelineAsset>();
    engine::FromJson(nlohmann::json::parse(document), *clip);
    return clip;
}

class SequencerTest : public gloam::testing::SceneFixture {
protected:
    SequencerTest() { LoadScene(0, "Cutscene", [](engine::Scene&) {}); }

    // Returns a sequencer that is ready but not yet playing, so a test can still add objects or
    // change settings before Play.
    Sequencer& MakeSequencer(const std::string& clip) {
        GameObject& root = Create("Cutscene");
        actor = &Create("Actor");
        actor->transform().SetParent(&root.transform());
        auto& sequencer = root.AddComponent<Sequencer>();
        sequencer.clip = Clip(clip);
        auto& probe = actor->AddComponent<SignalProbe>();
        probe.sequencer = &sequencer;
        // The local reference hides the member of the same name, hence this->.
        this->probe = &probe;
        sequencer.played.Add([this](Sequencer&) { notes.push_back("played"); });
        sequencer.paused.Add([this](Sequencer&) { notes.push_back("paused"); });
        sequencer.stopped.Add([this](Sequencer&) { notes.push_back("stopped"); });
        return sequencer;
    }

    // Takes one or more whole key objects, separated by commas, and wraps them in a single signal
    // track aimed at the Actor.
    static std::string MarksAt(const std::string& times) {
        return R"({"tracks": [{"class": "SignalTrack", "target": "Actor", "keys": [)" + times + "]}]}";
    }

    GameObject* actor = nullptr;
    SignalProbe* probe = nullptr;
    std::vector<std::string> notes;
};

TEST_F(SequencerTest, KeysTakeEffectOnTheFrameTheirTimeIsReachedAndTheClipStopsAtItsEnd) {
    // The keys are deliberately out of order (0, 0.5, 0.25). They must still fire by time, so "c"
    // is heard before "b".
    Sequencer& sequencer = MakeSequencer(MarksAt(R"({"time": 0, "functionName": "Mark", "stringParameter": "a"},
        {"time": 0.5, "functionName": "Mark", "stringParameter": "b"},
        {"time": 0.25, "functionName": "Mark", "stringParameter": "c"})"));
    sequencer.Play();
    // A key at time 0 fires within Play itself, before any frame has passed.
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"a@0"}));
    // 14 frames are about 0.233 s, just short of the key at 0.25 s. The next frame reaches it, and
    // 15 more reach 0.5 s, where the last key is also the end of the clip.
    StepFrames(14);
    EXPECT_EQ(probe->heard.size(), 1u);
    StepFrames(1);
    StepFrames(15);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"a@0", "c@15", "b@30"}));
    EXPECT_EQ(sequencer.state(), SequencerState::Stopped);
    EXPECT_EQ(notes, (std::vector<std::string>{"played", "stopped"}));
}

// The key at 0.1 s falls on frame 6 and ends the clip, so the first run is over well before the
// second Play. Hearing k@6 again shows that the time went back to zero.
TEST_F(SequencerTest, AClipPlayedTwiceRunsItsKeysAgainFromTheStart) {
    Sequencer& sequencer = MakeSequencer(MarksAt(R"({"time": 0.1, "functionName": "Mark", "stringParameter": "k"})"));
    sequencer.Play();
    StepSeconds(0.5f);
    sequencer.Play();
    StepSeconds(0.5f);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"k@6", "k@6"}));
    EXPECT_EQ(notes, (std::vector<std::string>{"played", "stopped", "played", "stopped"}));
}

TEST_F(SequencerTest, RunsOnScaledTimeSoAPausedLevelHoldsItAndPauseAndResumeNotify) {
    Sequencer& sequencer = MakeSequencer(MarksAt(R"({"time": 0.5, "functionName": "Mark", "stringParameter": "k"})"));
    sequencer.Play();
    // A time scale of 0 freezes the clip without changing its state: it still counts as playing
    // and no event is sent. Pause, further down, changes the state and is announced.
    engine::Time::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_TRUE(probe->heard.empty());
    EXPECT_TRUE(sequencer.isPlaying());
    engine::Time::SetTimeScale(1);
    sequencer.Pause();
    StepSeconds(2);
    EXPECT_TRUE(probe->heard.empty());
    EXPECT_EQ(sequencer.state(), SequencerState::Paused);
    // Resume is announced as another "played". The 0.6 s that follow pass the key at 0.5 s and
    // with it the end of the clip.
    sequencer.Resume();
    StepSeconds(0.6f);
    EXPECT_EQ(probe->heard.size(), 1u);
    EXPECT_EQ(notes, (std::vector<std::string>{"played", "paused", "played", "stopped"}));
}

TEST_F(SequencerTest, UnscaledClipsRunWhileTheLevelIsPaused) {
    Sequencer& sequencer = MakeSequencer(MarksAt(R"({"time": 0.5, "functionName": "Mark", "stringParameter": "k"})"));
    sequencer.updateMode = engine::SequencerUpdateMode::UnscaledTime;
    engine::Time::SetTimeScale(0);
    sequencer.Play();
    StepSeconds(0.6f);
    EXPECT_EQ(probe->heard.size(), 1u);
    // The time scale is global and not part of this scene, so it is put back to normal.
    engine::Time::SetTimeScale(1);
}

struct EaseCase {
    const char* ease;
    // How much of the way is covered at half the time between two keys. EaseIn gives 0.5 * 0.5 =
    // 0.25, EaseOut the mirrored 0.75, and Step stays at 0 until the next key.
    float halfway;
};

class SequencerEaseTest : public SequencerTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(SequencerEaseTest, TransformKeysMoveTheObjectAlongTheKeysEase) {
    // The ease is written on the first key and shapes the stretch from there to the second key.
    Sequencer& sequencer = MakeSequencer(std::string(R"({"tracks": [{"class": "TransformTrack", "target": "Actor",
        "scale": true, "keys": [{"time": 1, "position": [0, 0, 0], "scale": [1, 1, 1], "ease": ")") +
                                         GetParam().ease + R"("},
        {"time": 2, "position": [4, 0, 0], "rotation": {"euler": [0, 90, 0]}, "scale": [3, 3, 3]}]}]})");
    // A position that no key contains, so it is plain whether the track has written to the object
    // yet.
    actor->transform().SetLocalPosition({9, 9, 9});
    sequencer.Play();
    StepSeconds(0.5f);
    // Before its first key the track leaves the object alone.
    EXPECT_EQ(actor->transform().localPosition().x, 9);
    // Now at 1.5 s, halfway between the keys. For EaseIn, x is 4 * 0.25 = 1 and the scale is 1 + 2
    // * 0.25 = 1.5.
    StepSeconds(1.0f);
    EXPECT_NEAR(actor->transform().localPosition().x, 4 * GetParam().halfway, 1e-3);
    EXPECT_NEAR(actor->transform().localScale().y, 1 + 2 * GetParam().halfway, 1e-3);
    // At 2.5 s the clip is over, and the object keeps the values of the last key.
    StepSeconds(1.0f);
    EXPECT_NEAR(actor->transform().localPosition().x, 4, 1e-4);
    EXPECT_NEAR(actor->transform().localEulerAngles().y, 90, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Eases, SequencerEaseTest,
                         ::testing::Values(EaseCase{"Linear", 0.5f}, EaseCase{"EaseIn", 0.25f},
                                           EaseCase{"EaseOut", 0.75f}, EaseCase{"EaseInOut", 0.5f},
                                           EaseCase{"Step", 0.0f}),
                         [](const auto& info) { return std::string(info.param.ease); });

// Plays five kinds of track at once and stops at about one second of three. Movement stays as it
// is, while activation, sound and camera go back to how they were before.
TEST_F(SequencerTest, AStopMidwayLeavesObjectsWhereTheyStandAndStopsSoundsAndGivesTheViewBack) {
    // Stands for the game's normal view. It is outside the sequencer's root and has to get the
    // view back after the stop.
    GameObject& rig = Create("Rig");
    rig.tag = "MainCamera";
    auto& rigCamera = rig.AddComponent<engine::Camera>();
    Sequencer& sequencer = MakeSequencer(R"({"tracks": [
        {"class": "TransformTrack", "target": "Actor", "keys": [{"time": 0, "position": [0, 0, 0]},
                                                              {"time": 2, "position": [2, 0, 0]}]},
        {"class": "ActivationTrack", "target": "Actor/Prop", "spans": [{"start": 0.5, "end": 3}], "afterPlay": "Revert"},
        {"class": "CameraTrack", "target": "Shot", "keys": [{"time": 0, "position": [0, 5, 0]},
                                                          {"time": 3, "position": [0, 5, 6]}]},
        {"class": "AudioTrack", "target": "Actor", "keys": [{"time": 0.2}]},
        {"class": "AnimatorTrack", "target": "Actor", "keys": [{"time": 0.5, "kind": "Float", "name": "Tired", "value": 1}]}
    ]})");
    GameObject& prop = Create("Prop");
    prop.transform().SetParent(&actor->transform());
    // Inactive before the play, so "Revert" has to switch it off again on stopping.
    prop.SetActive(false);
    GameObject& shot = Create("Shot");
    shot.transform().SetParent(&sequencer.transform());
    auto& shotCamera = shot.AddComponent<engine::Camera>();
    shotCamera.SetEnabled(false);
    auto& animator = actor->AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(engine::AnimatorControllerLoader::Parse(
        nlohmann::json::parse(R"({"parameters": [{"name": "Tired", "type": "float"}],
                                  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
        "Actor.json", "Actor"));
    auto clip = std::make_shared<engine::AudioClip>();
    // 1000 samples at 100 per second make 10 seconds of sound, much longer than the test plays. If
    // it falls silent, the stop caused it.
    clip->frequency = 100;
    clip->channels = 1;
    clip->samples.assign(1000, 0.1f);
    // Index 3 is the AudioTrack's place in the JSON above; the cast depends on that order.
    static_cast<engine::AudioTrack&>(*sequencer.clip->tracks[3]).keys[0].clip = clip;
    sequencer.Play();
    StepFrames(1);
    EXPECT_FALSE(rigCamera.enabled());
    EXPECT_TRUE(shotCamera.enabled());
    // With the earlier frame this is just past 1 s: inside the prop's span, after the sound's
    // start at 0.2 s and after the animator key at 0.5 s.
    StepSeconds(1.0f);
    // The test never adds an AudioSource, so the one found here was made by the track, and it must
    // be gone after the stop.
    engine::AudioSource* sound = actor->GetComponent<engine::AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(prop.activeSelf());
    EXPECT_EQ(animator.GetFloat("Tired"), 1);

    sequencer.Stop();
    // Read directly after Stop and compared two frames later, so neither a late update nor a reset
    // of the position would go unnoticed. About 1 is half of the way to 2.
    const float x = actor->transform().localPosition().x;
    StepFrames(2);
    EXPECT_NEAR(x, 1.0f, 0.05f);
    EXPECT_EQ(actor->transform().localPosition().x, x);
    EXPECT_EQ(actor->GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_FALSE(prop.activeSelf());
    EXPECT_TRUE(rigCamera.enabled());
    EXPECT_FALSE(shotCamera.enabled());
    EXPECT_EQ(notes, (std::vector<std::string>{"played", "stopped"}));
    // Stopping a stopped sequencer does nothing and is not announced again.
    sequencer.Stop();
    EXPECT_EQ(notes.size(), 2u);
}

// The stop at 0.5 s must keep the key at 1 s from firing, although two seconds are stepped and the
// clip is 5 s long.
TEST_F(SequencerTest, ASignalThatStopsThePlayEndsItThereAndAMissingTargetIsWarnedOf) {
    Sequencer& sequencer = MakeSequencer(R"({"duration": 5, "tracks": [
        {"class": "SignalTrack", "target": "Actor", "keys": [{"time": 0.5, "functionName": "StopHere"},
                                                          {"time": 1, "functionName": "Mark", "stringParameter": "late"}]},
        {"class": "SignalTrack", "target": "Nobody", "keys": [{"time": 0.1, "functionName": "Mark"}]}]})");
    sequencer.Play();
    // The missing target is reported by Play, before any frame, and the track with a valid target
    // still runs.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Nobody'"));
    StepSeconds(2);
    EXPECT_TRUE(probe->heard.empty());
    EXPECT_EQ(sequencer.state(), SequencerState::Stopped);
    EXPECT_EQ(notes, (std::vector<std::string>{"played", "stopped"}));
    // The written duration counts, even though the last key is at 1 s.
    EXPECT_DOUBLE_EQ(sequencer.duration(), 5.0);
}

}  // namespace
