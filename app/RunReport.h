#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace gloam {

class EventParam;

// What a played run tells as it goes: one line per notable event (a level started, completed or failed,
// a wave started or cleared, a checkpoint reached, the act completed), and the tallies of its summary.
class RunReport {
public:
    explicit RunReport(std::ostream& out);
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    int levelsCleared() const { return levelsCleared_; }
    int levelsFailed() const { return levelsFailed_; }
    int enemiesKilled() const { return enemiesKilled_; }
    bool actCompleted() const { return actCompleted_; }
    // The victory screen showed: the last act of the game is won.
    bool victory() const { return victory_; }
    // The open screen changed (a kind of screen, empty when none): a line for each, and a step forward.
    void Screen(const std::string& kind);
    // Game seconds of the last level start, completion, failure or act completion.
    double lastChange() const { return lastChange_; }
    // Whether the last of those was a failure.
    bool failedLast() const { return failedLast_; }
    // Game seconds of the last step forward (a kill, a break, an orb taken, a wave, a checkpoint or a level
    // change), and what it was; a run that goes long without one is stuck.
    double lastProgress() const { return lastProgress_; }
    const std::string& lastProgressWhat() const { return lastProgressWhat_; }

    // A line of what the run met, from the bot.
    void Note(std::string_view what) { Tell(what); }

private:
    void Hear(std::string_view name, const EventParam& param);
    void Tell(std::string_view what);
    void Progress(std::string_view what);

    std::ostream& out_;
    int listener_ = 0;
    int levelsCleared_ = 0;
    int levelsFailed_ = 0;
    int enemiesKilled_ = 0;
    bool actCompleted_ = false;
    bool victory_ = false;
    bool failedLast_ = false;
    double lastChange_ = 0.0;
    double lastProgress_ = 0.0;
    std::string lastProgressWhat_ = "the start";
};

}  // namespace gloam
