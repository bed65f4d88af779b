#pragma once

#include <chrono>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>

#include "engine/core/Application.h"

namespace engine {
class SaveFolderLock;
}  // namespace engine

namespace gloam {

class Autopilot;
class EventLog;
class InputRecorder;
class RunReport;
struct HeadlessRunOptions;

// The tools a run of the game can carry besides the game itself: the event log, the input recording, the
// autopilot and its run report. An Application service, made after the input system and the bus's tap, so
// it goes before them.
class PlaySession final : public engine::Service {
public:
    // Seconds of game time a run of the autopilot lasts at most unless told otherwise.
    static constexpr double kAutopilotSeconds = 1200.0;
    // Game seconds without a step forward after which the autopilot's run is stuck and ends.
    static constexpr double kStuckSeconds = 120.0;
    // The exit code of a run that did not complete the act, and of one that got stuck.
    static constexpr int kActNotCompleted = 3;
    static constexpr int kStuck = 4;
    // The exit codes of a save folder that cannot be written, and of one another copy of the game holds.
    static constexpr int kSavesUnwritable = 5;
    static constexpr int kSavesInUse = 6;

    explicit PlaySession(engine::Application& app);
    ~PlaySession() override;

    // Holds the save folder for this run, opens the files and starts the tools the options ask for; an exit
    // code when the save folder or a file cannot be written.
    std::optional<int> Begin(const HeadlessRunOptions& options, std::ostream& out);
    // The autopilot's run has reached its end: the act completed, the level failed for good, or it is stuck.
    bool Over() const;
    // Prints the autopilot's tallies; an exit code when its run did not complete the act.
    std::optional<int> Finish(const HeadlessRunOptions& options, std::ostream& out);

private:
    bool Stuck() const;
    // The end the run plays for: the victory screen from the boot, the act's completion from a level.
    bool Won() const;
    std::optional<int> HoldSaveFolder(const HeadlessRunOptions& options, std::ostream& out);

    std::unique_ptr<engine::SaveFolderLock> saveLock_;
    std::ofstream eventFile_;
    std::ofstream inputFile_;
    std::unique_ptr<EventLog> eventLog_;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<RunReport> report_;
    std::unique_ptr<Autopilot> autopilot_;
    std::chrono::steady_clock::time_point began_;
    bool fromBoot_ = false;
};

}  // namespace gloam
