/*
 * Plays the game twice per test and requires both runs to write the same event log, so that a seed
 * or a recorded input script fully fixes a run. The tests vary one thing between the two runs:
 * nothing but the log's name, the visual effects, or the source of the input, live autopilot or
 * replayed script. Most go through Play, which boots, plays a fixed number of frames and finishes;
 * runs that last until they are over use Boot, PlayUntilOver and Finish directly. Logs and scripts
 * are read after Finish, and each run needs its own log name or the second would replace the
 * first.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/foundation/EventManager.h"
#include "game/progression/PlayerState.h"
#include "tests/app/PlayFixture.h"
#include "tests/support/SameLog.h"

namespace gloam::testing {
namespace {

// Long enough for the first fights of the first level.
constexpr int kFrames = 40 * 60;

class DeterminismTest : public PlayFixture {
protected:
    // Plays the first level for kFrames with the options' tools; the hero's and the wallet's final state.
    std::string Play(HeadlessRunOptions options) {
        // The state is taken before Finish, while the hero is still in the scene, and Finish also
        // checks that the run ended with exit code 0.
        Boot(options);
        PlayFrames(kFrames);
        PlayerCharacter* hero = Hero();
        // A run without a hero gives "no hero" instead of a crash. fmt writes a floating-point
        // number with enough digits to read the same value back, so comparing the strings compares
        // positions and hit points exactly, with no tolerance.
        std::string state = hero == nullptr ? "no hero"
                                            : fmt::format("{} {} {} hp {} coins {}", hero->transform().position().x,
                                                          hero->transform().position().y,
                                                          hero->transform().position().z,
                                                          hero->hitPoints.currentValue(),
                                                          static_cast<int>(PlayerState::Instance()->Coins));
        EXPECT_EQ(Finish(), 0) << output.str();
        return state;
    }
    std::string Path(const char* name) const { return (files.path() / name).string(); }
};

TEST_F(DeterminismTest, TwoRunsWithTheSameSeedWriteTheSameEventLogAndEndInTheSameState) {
    HeadlessRunOptions first = LevelOptions(kLevel1, 21);
    first.eventLog = Path("first.log");
    // Copying the first options keeps the seed and every other setting equal, leaving the log's
    // path as the sole difference.
    HeadlessRunOptions second = first;
    second.eventLog = Path("second.log");
    std::string firstState = Play(first);
    std::string secondState = Play(second);
    std::string firstLog = ReadFile(first.eventLog);
    // Two empty logs would be equal too, so the test first makes sure that the run logged
    // something, that the level started and that a fight took place.
    ASSERT_FALSE(firstLog.empty());
    auto names = EventNames(firstLog);
    EXPECT_NE(std::find(names.begin(), names.end(), EventManager::LevelStarted), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), EventManager::OnCharacterTakesDamage), names.end())
        << "the run reached a fight";
    EXPECT_TRUE(SameLog(firstLog, ReadFile(second.eventLog)));
    EXPECT_EQ(firstState, secondState);
}

// A hero that never fights loses the level again and again: each game over and restart comes at the same frame.
TEST_F(DeterminismTest, TwoRunsThatLoseAndRestartTheLevelWriteTheSameEventLog) {
    std::vector<std::string> logs;
    for (const char* name : {"first.log", "second.log"}) {
        HeadlessRunOptions options = LevelOptions(kLevel1, 7);
        options.passive = true;
        // With the frame limit off, the run goes on past a lost level, and PlayUntilOver plays it
        // to its own end. That end is kActNotCompleted, not 0, because a passive hero wins
        // nothing.
        options.limited = false;
        options.eventLog = Path(name);
        Boot(options);
        PlayUntilOver();
        EXPECT_EQ(Finish(), PlaySession::kActNotCompleted) << output.str();
        logs.push_back(ReadFile(options.eventLog));
    }
    auto names = EventNames(logs[0]);
    // More than two starts means at least three: the first and two restarts. Fewer would leave the
    // repeated restart untested.
    EXPECT_GT(std::count(names.begin(), names.end(), EventManager::LevelStarted), 2) << "the level was restarted";
    EXPECT_TRUE(SameLog(logs[0], logs[1]));
}

// Effects only show: a run that makes them (shakes, numbers, bursts) plays exactly as one that makes none.
TEST_F(DeterminismTest, ARunWithVisualEffectsWritesTheSameEventLogAsOneWithout) {
    HeadlessRunOptions without = LevelOptions(kLevel1, 13);
    without.eventLog = Path("without.log");
    HeadlessRunOptions with = without;
    with.visualEffects = true;
    with.eventLog = Path("with.log");
    const std::string withoutState = Play(without);
    const std::string withState = Play(with);
    const std::string withoutLog = ReadFile(without.eventLog);
    // Effects such as damage numbers need a fight to appear in, so without one the equal logs
    // would prove little.
    ASSERT_NE(withoutLog.find(EventManager::OnCharacterTakesDamage), std::string::npos) << "the run reached a fight";
    EXPECT_TRUE(SameLog(withoutLog, ReadFile(with.eventLog)));
    EXPECT_EQ(withoutState, withState);
}

// The same seed is used for both runs, since the script holds the input and not the random choices
// of the enemies.
TEST_F(DeterminismTest, ARecordedRunPlayedAgainFromItsInputScriptWritesTheSameEventLog) {
    HeadlessRunOptions recorded = LevelOptions(kLevel1, 5);
    recorded.eventLog = Path("recorded.log");
    recorded.recordInput = Path("input.txt");
    std::string recordedState = Play(recorded);

    HeadlessRunOptions replayed = LevelOptions(kLevel1, 5);
    // The autopilot has to be off, or it would steer the hero alongside the script. These options
    // are built afresh rather than copied, so they do not carry over the recording path.
    replayed.autopilot = false;
    replayed.inputScript = recorded.recordInput;
    replayed.eventLog = Path("replayed.log");
    std::string replayedState = Play(replayed);
    // Guards against a nearly empty script, with which the replay would test no real input.
    EXPECT_GT(ReadFile(recorded.recordInput).size(), 1000u) << "the autopilot's steps were recorded";
    EXPECT_TRUE(SameLog(ReadFile(recorded.eventLog), ReadFile(replayed.eventLog)));
    EXPECT_EQ(recordedState, replayedState);
}

// On MOBILE the bot plays by touch: each touch's id and phases are steps of the script too.
TEST_F(DeterminismTest, ARecordedTouchRunPlayedAgainFromItsInputScriptWritesTheSameEventLog) {
    HeadlessRunOptions recorded = LevelOptions(kLevel1, 5);
    recorded.contentDir = MobileContent();
    recorded.eventLog = Path("recorded.log");
    recorded.recordInput = Path("touches.txt");
    std::string recordedState = Play(recorded);

    HeadlessRunOptions replayed = recorded;
    replayed.autopilot = false;
    // The copied options still name the recording file, which the next line makes the input
    // script; without the clear, one file would be both read and recorded to.
    replayed.recordInput.clear();
    replayed.inputScript = recorded.recordInput;
    replayed.eventLog = Path("replayed.log");
    std::string replayedState = Play(replayed);
    const std::string script = ReadFile(recorded.recordInput);
    // The id and the phase are checked by name because a replay needs both to rebuild a touch; the
    // failure message shows at most the first 2000 characters of the script.
    EXPECT_NE(script.find("<Touchscreen>/touch0/touchId"), std::string::npos) << script.substr(0, 2000);
    EXPECT_NE(script.find("<Touchscreen>/touch0/phase"), std::string::npos);
    const std::string log = ReadFile(recorded.eventLog);
    EXPECT_NE(log.find(EventManager::PlayerDamageInflicted), std::string::npos) << "the hero fought by touch";
    EXPECT_TRUE(SameLog(log, ReadFile(replayed.eventLog)));
    EXPECT_EQ(recordedState, replayedState);
}

// One way of playing the act. When touch is set, the test swaps in the MOBILE content, and device
// is still passed on to the autopilot.
struct ActDevice {
    const char* name;
    Autopilot::Device device;
    bool touch;
};

class WholeActReplayTest : public DeterminismTest, public ::testing::WithParamInterface<ActDevice> {};

// The bot plays the whole act on the device; the recorded script played again for as many frames repeats it.
TEST_P(WholeActReplayTest, ARecordedActPlayedAgainFromItsInputScriptWritesTheSameEventLog) {
    HeadlessRunOptions recorded = LevelOptions(kLevel1, 11);
    recorded.limited = false;
    recorded.autopilotDevice = GetParam().device;
    if (GetParam().touch) recorded.contentDir = MobileContent();
    recorded.eventLog = Path("recorded.log");
    recorded.recordInput = Path("act.input");
    Boot(recorded);
    // The frame count is the link between the runs: the recorded run ends by itself, and the
    // replay is limited to exactly as many frames, so neither log has events from extra frames.
    const int frames = PlayUntilOver();
    // Asserts rather than expects, because a recording that failed or never completed the act is
    // no basis for a replay.
    ASSERT_EQ(Finish(), 0) << output.str();
    ASSERT_NE(output.str().find("act completed"), std::string::npos) << output.str();

    HeadlessRunOptions replayed = recorded;
    replayed.autopilot = false;
    // The replay's length comes from PlayFrames below, not from the act's end, so the limit is on
    // again.
    replayed.limited = true;
    replayed.recordInput.clear();
    replayed.inputScript = recorded.recordInput;
    replayed.eventLog = Path("replayed.log");
    Boot(replayed);
    PlayFrames(frames);
    EXPECT_EQ(Finish(), 0) << output.str();
    EXPECT_TRUE(SameLog(ReadFile(recorded.eventLog), ReadFile(replayed.eventLog)));
}

// The Touch row names Gamepad as its device, but its true flag selects the MOBILE content, on
// which the bot plays by touch. The last argument names each case after its row; googletest wants
// these names unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Devices, WholeActReplayTest,
                         ::testing::Values(ActDevice{"Gamepad", Autopilot::Device::Gamepad, false},
                                           ActDevice{"KeyboardAndMouse", Autopilot::Device::KeyboardAndMouse, false},
                                           ActDevice{"Touch", Autopilot::Device::Gamepad, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gloam::testing
