#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "Autopilot.h"

namespace engine {
class Application;
struct ApplicationOptions;
}  // namespace engine

namespace gloam {

struct HeadlessRunOptions {
    int frames = 600;
    double seconds = 0;  // when set, wins over frames
    std::uint32_t seed = 0;
    std::string saveDir;
    // When the save folder cannot be written: play on without saving rather than exit.
    bool withoutSaves = false;
    std::string inputScript;  // timed device input; none when empty
    std::string contentDir;
    std::string version;
    bool keepGoing = false;
    // Print the visible UI tree after the summary.
    bool dumpUi = false;
    // With a window: its size, and a picture of the last frame to write (none when empty). `frames` or
    // `seconds` end a windowed run only when `limited`; otherwise it runs until the window closes.
    bool window = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string screenshot;
    bool limited = false;
    int scene = -1;  // a build index to start at, as a fresh start of that level; the boot scene when -1
    // The bot plays through the simulated devices; unless `limited`, the run lasts until the act is completed,
    // a level failed for good, or PlaySession::kAutopilotSeconds have passed.
    bool autopilot = false;
    Autopilot::Device autopilotDevice = Autopilot::Device::Gamepad;
    bool passive = false;  // the bot walks among the enemies and does not fight
    std::string recordInput;  // where to write the device steps received, as an input script; none when empty
    std::string eventLog;  // where to write one line per event of the bus; none when empty
    std::string cacheDir;  // where baked navigation meshes are kept between runs; none when empty
    std::string audioOut;  // where to write the run's mix as a WAV file; none when empty
    std::string analyticsLog;  // where the publisher layer writes one JSON line per call; none when empty
    // Effects that only show (shakes, floating numbers, bursts) in a run without a window; a window has them.
    bool visualEffects = false;
};

engine::ApplicationOptions AppOptions(const HeadlessRunOptions& options);
// Adds the devices, the input script and the game, and loads the boot scene; an exit code when that fails.
std::optional<int> BootGame(engine::Application& app, const HeadlessRunOptions& options, std::ostream& out);
// The frames `frames` or `seconds` ask for, or the autopilot's longest run.
int FramesToRun(const HeadlessRunOptions& options);
// Prints the run's summary (and the UI tree when asked); returns the exit code.
int FinishRun(const HeadlessRunOptions& options, std::ostream& out);

// Boots the game without a window at a fixed frame time; returns the process exit code.
int RunHeadless(const HeadlessRunOptions& options, std::ostream& out);

// Loads every scene, prefab and asset of the content folder and prints every problem; non-zero when any.
int RunValidation(const HeadlessRunOptions& options, std::ostream& out);

}  // namespace gloam
