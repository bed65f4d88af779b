/*
 * Sets up the tools a run asks for and decides when an autopilot run ends and with which exit
 * code. Begin comes first: it takes the save folder, opens the outputs and creates the tools. Over
 * is then asked between frames, and Finish prints the tallies once the frames are done. Over and
 * Finish judge by the run report, which exists just for the autopilot; without it Over stays false
 * and Finish gives no exit code.
 */
#include "PlaySession.h"

#include <fmt/format.h>

#include <ostream>
#include <stdexcept>

#include "Autopilot.h"
#include "EventLog.h"
#include "HeadlessRun.h"
#include "InputRecorder.h"
#include "RunReport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/save/SaveFolderLock.h"
#include "engine/save/SaveStore.h"
#include "engine/input/InputSystem.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/foundation/EventBusTap.h"

namespace gloam {
namespace {

// After the act's completion the main menu loads; after a failure the bot may still retry from the game-over
// screen.
constexpr double kAfterActSeconds = 2.0;
constexpr double kAfterFailureSeconds = 10.0;

bool Open(std::ofstream& file, const std::string& path, const char* what) {
    file.open(path, std::ios::binary | std::ios::trunc);
    if (file) return true;
    engine::Log::Error(fmt::format("Cannot write the {} {}", what, path));
    return false;
}

// Turns RecordTo's exception into a logged error and false, so Begin can answer with an exit code
// as it does for the other outputs.
bool RecordSound(const std::string& path) {
    try {
        engine::Application::Current().GetService<engine::AudioSystem>().RecordTo(path);
        return true;
    } catch (const std::runtime_error& error) {
        engine::Log::Error(error.what());
        return false;
    }
}

}  // namespace

// The returned services are not needed here; asking for them makes them exist before this one. The
// recorder's destructor still calls into the input system, so that has to be destroyed later than
// the session.
PlaySession::PlaySession(engine::Application& app) {
    app.GetService<engine::InputSystem>();
    app.GetService<EventBusTap>();
}

// Defined here, where the types the header only forward-declares are complete, as unique_ptr needs
// to delete them. Members go in reverse order of declaration: the autopilot before the report it
// calls, the recorder and event log before the files they flush.
PlaySession::~PlaySession() = default;

// The lock is a member, so the folder stays held after this returns. A folder in use always ends
// the run, while an unwritable one does so unless withoutSaves is set.
std::optional<int> PlaySession::HoldSaveFolder(const HeadlessRunOptions& options, std::ostream& out) {
    saveLock_ = std::make_unique<engine::SaveFolderLock>(options.saveDir);
    switch (saveLock_->status()) {
        case engine::SaveFolderLock::Status::Held: return std::nullopt;
        case engine::SaveFolderLock::Status::InUse:
            out << fmt::format("The save folder '{}' is in use by another copy of the game; give this one another "
                               "folder with --save-dir\n",
                               options.saveDir);
            return kSavesInUse;
        case engine::SaveFolderLock::Status::Unwritable: break;
    }
    const std::string problem =
        fmt::format("Saves cannot be written in '{}' ({})", options.saveDir, saveLock_->problem());
    if (!options.withoutSaves) {
        out << problem << "; give another folder with --save-dir, or play without saving with --without-saves\n";
        return kSavesUnwritable;
    }
    engine::Log::Warning(problem + "; playing on without saving");
    // Begin runs before BootGame registers the game and loads a scene, so the store is switched
    // over before either.
    engine::Application::Current().GetService<engine::SaveStore>().KeepInMemory();
    return std::nullopt;
}

std::optional<int> PlaySession::Begin(const HeadlessRunOptions& options, std::ostream& out) {
    began_ = std::chrono::steady_clock::now();
    // Comes before the outputs are opened, because opening truncates them: a refused run leaves
    // earlier logs as they were.
    if (auto refused = HoldSaveFolder(options, out)) return refused;
    auto& input = engine::Application::Current().GetService<engine::InputSystem>();
    if (!options.eventLog.empty()) {
        if (!Open(eventFile_, options.eventLog, "event log")) return 2;
        eventLog_ = std::make_unique<EventLog>(eventFile_);
    }
    if (!options.audioOut.empty() && !RecordSound(options.audioOut)) return 2;
    if (!options.analyticsLog.empty()) {
        auto file = std::make_unique<std::ofstream>(options.analyticsLog, std::ios::binary | std::ios::trunc);
        if (!*file) {
            engine::Log::Error(fmt::format("Cannot write the analytics log {}", options.analyticsLog));
            return 2;
        }
        // The sink takes ownership of this file, while the event log and the recorder hold
        // references to streams that are members here.
        engine::Application::Current().GetService<engine::PublisherSdk>().SetSink(
            std::make_unique<engine::JsonLinesAnalyticsSink>(std::move(file)));
    }
    if (!options.recordInput.empty()) {
        if (!Open(inputFile_, options.recordInput, "input recording")) return 2;
        // With seed 7 and scene 3 this gives "--seed 7 --scene 3"; a run from the boot scene (-1)
        // names the seed alone.
        std::string replay = fmt::format("--seed {}", options.seed);
        if (options.scene >= 0) replay += fmt::format(" --scene {}", options.scene);
        recorder_ = std::make_unique<InputRecorder>(input, inputFile_, replay);
    }
    if (options.autopilot) {
        // Created before the autopilot, whose two callbacks keep a raw pointer to it.
        report_ = std::make_unique<RunReport>(out);
        Autopilot::Options bot{.seed = options.seed,
                               .device = options.autopilotDevice,
                               .passive = options.passive,
                               .tell = [report = report_.get()](std::string_view what) { report->Note(what); }};
        autopilot_ = std::make_unique<Autopilot>(input, bot);
        fromBoot_ = options.scene < 0;
        autopilot_->onScreen = [report = report_.get()](const std::string& kind) { report->Screen(kind); };
    }
    return std::nullopt;
}

// A win or a failure counts from the last level change. A failure at 300 ends the run at 310, but
// a retry that starts a level at 305 clears the failure and the run goes on.
bool PlaySession::Over() const {
    if (!report_) return false;
    const double now = engine::Time::timeAsDouble();
    if (Won() && now - report_->lastChange() >= kAfterActSeconds) return true;
    if (report_->failedLast() && now - report_->lastChange() >= kAfterFailureSeconds) return true;
    return Stuck();
}

// With the last step forward at 400 game seconds this turns true at 520. A won run is never stuck,
// however long it idles.
bool PlaySession::Stuck() const {
    return report_ && !Won() && engine::Time::timeAsDouble() - report_->lastProgress() >= kStuckSeconds;
}

// Reads report_ unchecked, so callers test it first.
bool PlaySession::Won() const { return fromBoot_ ? report_->victory() : report_->actCompleted(); }

std::optional<int> PlaySession::Finish(const HeadlessRunOptions& options, std::ostream& out) {
    if (!report_) return std::nullopt;
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    out << fmt::format("levels cleared: {}\nlevels failed: {}\nenemies killed: {}\nreal seconds: {:.3f}\n",
                       report_->levelsCleared(), report_->levelsFailed(), report_->enemiesKilled(), real);
    // A limited run stops at its own frame count, so an unfinished act is no failure there; the
    // tallies are still printed.
    if (options.limited || Won()) return std::nullopt;
    if (Stuck()) {
        const engine::Scene& scene = engine::Application::Current().sceneManager().GetActiveScene();
        out << fmt::format("stuck in {} (build index {}): nothing went forward for {:.0f} game seconds since {} at {:.2f}\n",
                           scene.name(), scene.buildIndex(), kStuckSeconds, report_->lastProgressWhat(),
                           report_->lastProgress());
        return kStuck;
    }
    out << (fromBoot_ ? "the game was not won\n" : "the act was not completed\n");
    // FinishRun returns this unless errors were logged without keepGoing, in which case 1 wins.
    return kActNotCompleted;
}

}  // namespace gloam
