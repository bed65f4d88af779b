/*
 * Turns the command line into one set of run options and hands it to a single action: printing the
 * frame schedule, validating the content, or playing with or without a window. Directory defaults
 * are worked out from the environment first, and arguments then overwrite them. The check
 * functions run inside the parse and answer with an empty string to accept a text or a message to
 * refuse it, so the code after the parse sees only accepted values. The result of the chosen
 * action becomes the process's exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <string>

#include "HeadlessRun.h"
#include "WindowedRun.h"
#include "engine/core/FrameSchedule.h"
#include "engine/core/Log.h"

namespace {

// The user's data directory for the game, following the XDG convention.
std::string DefaultSaveDir() {
    // A variable that is set but empty counts as unset; otherwise the path would become the
    // relative "gloamreach", inside whatever directory the game was started from.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return (std::filesystem::path(data) / "gloamreach").string();
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (std::filesystem::path(home) / ".local" / "share" / "gloamreach").string();
    }
    // With neither variable, saves go below the working directory, read here as an absolute path,
    // so a later change of directory does not move them.
    return (std::filesystem::current_path() / "saves").string();
}

// Where data the game can always make again is kept between runs (baked navigation meshes).
std::string DefaultCacheDir() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return (std::filesystem::path(cache) / "gloamreach").string();
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (std::filesystem::path(home) / ".cache" / "gloamreach").string();
    }
    return {};
}

// The content/ shipped beside the executable (the build links it there).
std::string DefaultContentDir() {
    std::error_code error;
    // On Linux this link names the running binary, so the content is found whatever the working
    // directory is. The overload with an error code does not throw when the link cannot be read;
    // the working directory then takes the executable's place.
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return ((error ? std::filesystem::current_path() : executable.parent_path()) / "content").string();
}

// "WxH", each side 64 to 16384 pixels.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // For "1280x720" x is 4, so the width must use up 4 characters and the height 8 - 4 - 1 = 3.
    // Comparing the used counts refuses trailing text: in "12a0x720" stoi stops after 2 of 4. The
    // outputs are written before the range is tested, so they count only after a true result.
    std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    try {
        std::size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        // stoi throws both when a side has no number, as in "x720", and when the number overflows
        // an int; either way the size is refused.
        return false;
    }
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

// Game seconds of a run: a finite number from 0 to a run of 115 days, so the frames it takes fit an int.
std::string CheckRunSeconds(const std::string& text) {
    // The limit leaves room in an int at any rate up to 214 frames a second; at 60 the longest run
    // would take 600 million frames.
    constexpr double kLongestRunSeconds = 1e7;
    std::size_t used = 0;
    double seconds = 0;
    try {
        seconds = std::stod(text, &used);
    } catch (const std::exception&) {
        return "expected a number of game seconds, got '" + text + "'";
    }
    // stod stops at the first character it cannot use, so "10s" is caught by its count, 2 of 3. It
    // also reads "inf" and "nan" as numbers, which must not reach a frame count.
    bool valid = used == text.size() && std::isfinite(seconds) && seconds >= 0 && seconds <= kLongestRunSeconds;
    return valid ? std::string() : "expected 0 to 10000000 game seconds, got '" + text + "'";
}

// A count in decimal digits only ("0x10" and "1e3" are refused, not read as 16 and 1000), up to the largest int.
std::string CheckDecimal(const std::string& text, const char* what) {
    // The length is tested before the conversion, so stoll cannot overflow: at most it sees
    // 9999999999. The largest int has ten digits too, so the value still needs its own comparison.
    // A sign is refused like any other character that is not a digit, and leading zeros count
    // towards the ten.
    const bool digits = !text.empty() && text.size() <= 10 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits && std::stoll(text) <= std::numeric_limits<int>::max()) return {};
    return fmt::format("expected {} in decimal digits, 0 to 2147483647, got '{}'", what, text);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Gloamreach: a single-player 3D action game"};
    gloam::HeadlessRunOptions options;
    // The defaults must be in place before the parse, because an option that is not given leaves
    // its bound variable as it was.
    options.version = GLOAM_VERSION;
    options.saveDir = DefaultSaveDir();
    options.contentDir = DefaultContentDir();
    options.cacheDir = DefaultCacheDir();
    bool validate = false;
    bool headless = false;
    std::string windowSize;
    bool printSchedule = false;
    cli.set_version_flag("--version", std::string("gloamreach ") + GLOAM_VERSION);
    cli.add_option("--frames", options.frames, "Number of frames to run")
        ->check([](const std::string& text) { return CheckDecimal(text, "a number of frames"); });
    cli.add_option("--seconds", options.seconds, "Game seconds to run (overrides --frames)")->check(CheckRunSeconds);
    cli.add_option("--seed", options.seed, "Seed of the random sources");
    cli.add_option("--save-dir", options.saveDir, "Directory of the save files");
    cli.add_flag("--without-saves", options.withoutSaves,
                 "When the save directory cannot be written, play on without saving instead of exiting");
    cli.add_option("--cache-dir", options.cacheDir, "Directory of data kept between runs (baked navigation meshes)");
    cli.add_option("--input", options.inputScript, "Script of timed device input")->check(CLI::ExistingFile);
    cli.add_option("--content", options.contentDir, "Directory of the game's content (scenes, prefabs, assets)");
    cli.add_option("--scene", options.scene, "Start at this build index, as a fresh start of that level")
        ->check([](const std::string& text) {
            return CheckDecimal(text, "a build index (an unknown one lists the scenes)");
        });
    cli.add_flag("--autopilot", options.autopilot, "A bot plays through the simulated devices until the act ends");
    std::map<std::string, gloam::Autopilot::Device> devices{{"gamepad", gloam::Autopilot::Device::Gamepad},
                                                            {"keyboard", gloam::Autopilot::Device::KeyboardAndMouse}};
    cli.add_option("--autopilot-device", options.autopilotDevice, "The bot's device: gamepad (default) or keyboard")
        ->transform(CLI::CheckedTransformer(devices, CLI::ignore_case));
    cli.add_flag("--autopilot-passive", options.passive, "The bot walks among the enemies and does not fight");
    cli.add_option("--record-input", options.recordInput, "Write the device steps received to this input script");
    cli.add_option("--event-log", options.eventLog, "Write one line per event of the game's event bus to this file");
    cli.add_option("--audio-out", options.audioOut, "Write the run's sound mix to this WAV file");
    cli.add_option("--analytics-log", options.analyticsLog,
                   "Write one JSON line per analytics call to this file (nothing leaves the machine)");
    cli.add_flag("--validate", validate, "Load every scene, prefab and asset, report every problem, and exit");
    cli.add_flag("--print-schedule", printSchedule, "Print the frame's steps and engine systems in order, and exit");
    std::string logLevel = "once";
    cli.add_option("--log-level", logLevel,
                   "What the terminal shows of the log: error, once (default: errors, each warning once and its "
                   "count at the end), warning or debug")
        ->check([](const std::string& text) {
            // This level is thrown away: the check only accepts or refuses the text, which is
            // parsed again for use once the whole command line has been accepted.
            engine::TerminalLevel level;
            return engine::Log::ParseTerminalLevel(text, level) ? std::string()
                                                                 : "expected error, once, warning or debug, got '" + text + "'";
        });
    cli.add_flag("--keep-going", options.keepGoing, "Exit with 0 even when errors were logged");
    cli.add_flag("--dump-ui", options.dumpUi, "Print the visible UI tree at the end of the run");
    cli.add_flag("--headless", headless, "Run without a window even when a display is available");
    cli.add_flag("--effects", options.visualEffects,
                 "Make the effects that only show (shakes, floating numbers, bursts) without a window too");
    cli.add_option("--window", windowSize, "Window size in pixels, as WxH (default 1280x720)")
        ->check([&](const std::string& text) {
            // The check also does the conversion, writing both sides straight into the options;
            // windowSize only receives the raw text. Without --window it does not run, and the
            // sizes the options started with stay.
            return ParseWindowSize(text, options.windowWidth, options.windowHeight)
                       ? std::string()
                       : std::string("expected WxH with each side 64 to 16384, got '" + text + "'");
        });
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file (needs a display)");
    // The macro returns from main on a refused argument, and also after printing the help or the
    // version.
    CLI11_PARSE(cli, argc, argv);
    // The text is either the default or has passed the check above, so the result of this second
    // parse is not tested. The level is set before any of the actions below can log.
    engine::TerminalLevel terminal = engine::TerminalLevel::WarningsOnce;
    engine::Log::ParseTerminalLevel(logLevel, terminal);
    engine::Log::SetTerminalLevel(terminal);
    // The schedule comes first, so it wins when --validate is given too; neither of the two starts
    // a run.
    if (printSchedule) {
        std::cout << engine::DescribeFrameSchedule();
        return 0;
    }
    if (validate) return gloam::RunValidation(options, std::cout);
    // What counts is whether an option was given, not its value, so "--frames 0" is a limit as
    // well. A screenshot needs a limited run because it is taken on the last frame, which an
    // endless run does not know in advance.
    options.limited = cli.count("--frames") > 0 || cli.count("--seconds") > 0 || !options.screenshot.empty();
    options.window = !headless;
    return options.window ? gloam::RunWindowed(options, std::cout) : gloam::RunHeadless(options, std::cout);
}
