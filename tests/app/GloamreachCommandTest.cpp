/*
 * Runs the built game as a separate process and judges it from outside, by its exit code and by
 * what it prints. A test prepares files in a scratch directory where it needs them, passes a
 * string of options to the shared runner and looks for expected text in the merged output. Two
 * tables drive the run lengths and the refused options; the remaining tests cover a played level's
 * interface dump, error counting, save folders, the sound file and the options that only print.
 * Nothing of the game's state is shared with the test process except files and one save folder
 * lock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/assets/AudioClipReader.h"
#include "engine/save/SaveFolderLock.h"
#include "tests/support/TempDirectory.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// One run of the built game: its exit code and all it printed.
struct Outcome {
    // Stays -1 when the process could not be started or was ended by a signal, which no expected
    // code in the tests equals.
    int exitCode = -1;
    std::string output;
};

// The test framework builds a new fixture for each test, so the two directories are not shared
// between tests, but several runs inside one test do share them.
class GloamreachCommandTest : public ::testing::Test {
protected:
    // Runs the game without a window, with saves of its own unless given a save folder.
    Outcome Gloamreach(const std::string& arguments, const std::string& saves = {}) const {
        // The folder paths are quoted for the shell while the arguments go in as they are, so the
        // shell splits them into words and a caller has to quote any path of its own. Sending
        // standard error into the same stream lets error messages be matched along with normal
        // output.
        std::string command = "'" GLOAM_APP "' --headless --save-dir '" + (saves.empty() ? saves_.string() : saves) +
                              "' " + arguments + " 2>&1";
        Outcome run;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        std::array<char, 4096> buffer;
        // The pipe is read to its end before it is closed, since a game printing more than the
        // pipe holds would otherwise be stuck or cut off. The count is passed on because the
        // buffer has no terminating zero.
        for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
            run.output.append(buffer.data(), got);
        }
        int status = pclose(pipe);
        // The raw status also encodes signals, so the exit code is taken out only after a normal
        // exit.
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        return run;
    }

    // A file of the scratch directory, written with `text`; its path.
    std::string Write(const std::string& relative, const std::string& text) const {
        // The relative path may name folders that do not exist yet. The stream below is a
        // temporary, closed at the end of its statement, so the text is on disk before a game is
        // started.
        std::filesystem::path path = scratch_.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }
    std::string Scratch() const { return scratch_.string(); }

private:
    gloam::testing::TempDirectory saves_;
    gloam::testing::TempDirectory scratch_;
};

struct Length {
    const char* arguments;
    const char* summary;
};

// The test framework finds this overload by the argument's type and prints the options of a
// failing row instead of its raw bytes.
void PrintTo(const Length& row, std::ostream* os) { *os << row.arguments; }

class RunLengthTest : public GloamreachCommandTest, public ::testing::WithParamInterface<Length> {};

TEST_P(RunLengthTest, TheShippedGameRunsTheFramesAskedForAndExitsCleanly) {
    Outcome run = Gloamreach(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(GetParam().summary));
}

// Frames last a sixtieth of a second: 3 frames make 0.050 seconds and 0.5 seconds make 30 frames.
// The row with both options expects 6 frames, the length of 0.1 seconds, and not the 5 asked for.
INSTANTIATE_TEST_SUITE_P(
    Options, RunLengthTest,
    ::testing::Values(Length{"--frames 3", "frames: 3\ngame seconds: 0.050\nerrors: 0\n"},
                      Length{"--frames 0", "frames: 0\ngame seconds: 0.000\nerrors: 0\n"},
                      Length{"--seconds 0.5", "frames: 30\ngame seconds: 0.500\nerrors: 0\n"},
                      Length{"--frames 5 --seconds 0.1", "frames: 6\ngame seconds: 0.100\nerrors: 0\n"},
                      Length{"--scene 0 --frames 3", "frames: 3\ngame seconds: 0.050\nerrors: 0\n"}));

struct Refusal {
    const char* name;
    std::string arguments;  // "{}" stands for the scratch directory
    int exitCode;
    std::string message;
};

void PrintTo(const Refusal& row, std::ostream* os) { *os << row.arguments; }

class RefusalTest : public GloamreachCommandTest, public ::testing::WithParamInterface<Refusal> {
protected:
    // Replaces each "{}" in turn, searching from the start every time, so the scratch path must
    // not contain "{}" itself.
    std::string InScratch(std::string text) const {
        for (std::size_t at; (at = text.find("{}")) != std::string::npos;) text.replace(at, 2, Scratch());
        return text;
    }
};

TEST_P(RefusalTest, ExitsWithItsCodeAndSaysWhy) {
    // All three files are written for every row, though a row names one at most. The first lacks
    // the number after its control path, the second goes wrong only on its second line, which is
    // why that message says 2, and the third is JSON cut off in the middle.
    Write("Bad.input", "1.5 <Keyboard>/space\n");
    Write("Far.input", "1 <Gamepad>/leftStick 0 0\n1.5 <Gamepad>/leftStick 40 0\n");
    Write("content/scenes/index.json", R"({"scenes": )");
    Outcome run = Gloamreach(InScratch(GetParam().arguments));
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    EXPECT_THAT(run.output, HasSubstr(InScratch(GetParam().message)));
}

// In these rows 105 goes with a refused option value, 109 with an unknown option, 2 with an input
// or sound file that cannot be used and 1 with content or a scene that cannot be started. The last
// argument names each test after its row, so the names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusalTest,
    ::testing::Values(
        Refusal{"MissingInput", "--input {}/None.input", 105, "--input: File does not exist: {}/None.input"},
        Refusal{"MalformedInput", "--input {}/Bad.input --frames 1", 2,
                "{}/Bad.input:1: needs a time, a control path and one or two numbers"},
        Refusal{"MissingContent", "--content {}/nothing --frames 1", 1,
                "no boot scene: {}/nothing/scenes/index.json lists no usable scene 0"},
        Refusal{"MalformedContent", "--content {}/content --frames 1", 1, "scenes/index.json: not valid JSON"},
        Refusal{"UnknownScene", "--scene 99 --frames 1", 1,
                "no scene with build index 99; the scenes are:\n  0 scenes/Boot\n"},
        Refusal{"OutOfRangeInput", "--input {}/Far.input --frames 1", 2,
                "{}/Far.input:2: /Gamepad/leftStick takes -1 to 1 on each axis"},
        Refusal{"NegativeFrames", "--frames -1", 105,
                "--frames: expected a number of frames in decimal digits, 0 to 2147483647, got '-1'"},
        Refusal{"HexFrames", "--frames 0x10", 105, "in decimal digits, 0 to 2147483647, got '0x10'"},
        Refusal{"NegativeScene", "--scene -1", 105,
                "--scene: expected a build index (an unknown one lists the scenes) in decimal digits"},
        Refusal{"NegativeSeconds", "--seconds -1", 105, "expected 0 to 10000000 game seconds, got '-1'"},
        Refusal{"EndlessSeconds", "--seconds 1e12", 105, "expected 0 to 10000000 game seconds, got '1e12'"},
        Refusal{"NotANumberOfSeconds", "--seconds nan", 105, "got 'nan'"},
        Refusal{"WordForSeconds", "--seconds soon", 105, "expected a number of game seconds, got 'soon'"},
        Refusal{"UnwritableSoundFile", "--audio-out {}/missing/mix.wav --frames 1", 2,
                "cannot write the sound file '{}/missing/mix.wav'"},
        Refusal{"UnknownOption", "--bogus", 109, "The following argument was not expected: --bogus"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first demo level played for 30 seconds (the hero rolls out of the portal and leaps at the jump pad on
// the way): the encounter's banner has come and gone, and the HUD shows the counters, the hero's bars and buff
// strip, the quest, the encounter bar with its count over the lowered header, the screen pulse's vignette and
// the checkpoint's marker.
TEST_F(GloamreachCommandTest, APlayedLevelsHudShowsEveryPiece) {
    Outcome run = Gloamreach("--scene 3 --autopilot --seconds 30 --dump-ui");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Each piece is looked for on its own, so their order in the dump does not matter. Entries
    // that stop before the closing bracket leave the rest of that line open.
    for (const char* piece :
         {"Coins rect (40, 970, 520, 70) alpha 1.00 [CoinCounter ShinyElement]",
          "Keys rect (40, 892, 520, 70) alpha 1.00 [KeysCounter ShinyElement]",
          "BuffStrip rect (40, 670, 420, 80) alpha 1.00 [HorizontalLayoutGroup PlayerCharacterBuffDisplay]",
          "QuestPanel rect (40, 490, 420, 150) alpha 1.00 [Image CanvasGroup Animator QuestUI]",
          "White rect (50, 582, 400, 50) alpha 1.00 text \"Coins Collected\" [Text]",
          "LevelHeader rect (700, 840, 520, 70) alpha 1.00 [SkewedImage RectTransformTween InGameHeaderUX]",
          "Title rect (700, 840, 520, 70) alpha 0.00 text \"GLOAMREACH\"",
          "HitPointBar rect (610, 952, 700, 48) alpha 1.00",
          "Count rect (610, 952, 700, 48) alpha 1.00 text \"3/3\" [Text SingleText]",
          "White rect (710, 1000, 500, 50) alpha 1.00 text \"BATTLE\" [Text]",
          "ScreenPulse rect (0, 0, 1920, 1080) alpha 1.00 [Image PulsatingEffect ScreenPulseUX]",
          "canvas Checkpoint1Marker"}) {
        EXPECT_THAT(run.output, HasSubstr(piece));
    }
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("BattleZonePC rect"))) << "the banner closed itself";
}

TEST_F(GloamreachCommandTest, AnErrorLoggedInARunFailsItUnlessKeepGoing) {
    Write("content/scenes/index.json", R"({"scenes": ["Boot"]})");
    Write("content/scenes/Boot.json", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})");
    // The leading space lets this text follow another option directly, as it does twice below.
    const std::string content = " --content '" + Scratch() + "/content' --frames 2";

    Outcome failed = Gloamreach(content);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_THAT(failed.output, HasSubstr("scenes/Boot.json: object 'A': field 'components[0]': unknown component "
                                         "class 'Nope'"));
    // The run still plays both its frames, 2/60 or 0.033 seconds, so the failure comes from the
    // counted error and not from an early stop.
    EXPECT_THAT(failed.output, HasSubstr("frames: 2\ngame seconds: 0.033\nerrors: 1\n"));
    EXPECT_EQ(Gloamreach("--keep-going" + content).exitCode, 0);

    Outcome validated = Gloamreach("--validate" + content);
    EXPECT_EQ(validated.exitCode, 1);
    EXPECT_THAT(validated.output, HasSubstr("/content: 1 problem\n"));
}

TEST_F(GloamreachCommandTest, ASaveFolderThatCannotBeWrittenOrIsInUseIsSaidAndNeverAborts) {
    // A plain file stands where the save folder should be, so no folder can be made at that path
    // or below it.
    const std::string file = Write("not-a-folder", "x");
    Outcome refused = Gloamreach("--scene 3 --frames 1", file);
    EXPECT_EQ(refused.exitCode, 5) << refused.output;
    EXPECT_THAT(refused.output, HasSubstr("Saves cannot be written in '" + file + "'"));

    Outcome played = Gloamreach("--scene 3 --frames 60 --without-saves", file + "/saves");
    EXPECT_EQ(played.exitCode, 0) << played.output;
    EXPECT_THAT(played.output, HasSubstr("playing on without saving"));

    const std::string held = Scratch() + "/held";
    // This process holds the lock until the test ends, so the game started next finds the folder
    // taken.
    engine::SaveFolderLock first(held);
    ASSERT_EQ(first.status(), engine::SaveFolderLock::Status::Held);
    Outcome second = Gloamreach("--frames 1", held);
    EXPECT_EQ(second.exitCode, 6) << second.output;
    EXPECT_THAT(second.output, HasSubstr("The save folder '" + held + "' is in use by another copy of the game"));
}

TEST_F(GloamreachCommandTest, AHeadlessRunWritesItsMixAsASecondOfStereoPerSecondOfPlay) {
    const std::string file = Scratch() + "/mix.wav";
    Outcome run = Gloamreach("--frames 60 --audio-out '" + file + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    engine::AudioClip mix = engine::AudioClipReader::Read(file, "mix.wav");
    EXPECT_EQ(mix.channels, 2);
    // Sixty frames are one second of play, so the clip should hold as many sample frames as its
    // frequency, give or take one.
    EXPECT_NEAR(static_cast<double>(mix.frames()), mix.frequency, 1.0);
}

TEST_F(GloamreachCommandTest, TheShippedContentValidatesAndTheScheduleAndVersionPrint) {
    Outcome validated = Gloamreach("--validate");
    EXPECT_EQ(validated.exitCode, 0);
    EXPECT_THAT(validated.output, HasSubstr("content: 0 problems\n"));

    Outcome schedule = Gloamreach("--print-schedule");
    EXPECT_EQ(schedule.exitCode, 0);
    // Matching from the very start also shows that nothing, not even an error message, was printed
    // before the schedule.
    EXPECT_THAT(schedule.output, StartsWith(" 1 Time: "));
    EXPECT_THAT(schedule.output, HasSubstr("10 InputSystem"));

    Outcome version = Gloamreach("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.output, StartsWith("gloamreach "));
}

}  // namespace
