/*
 * Passes each log line to the live captures and, where allowed, to stderr. Write counts errors,
 * records the line in each LogCapture on a shared list, then asks ShowOnTerminal whether to print
 * it. A capture joins that list when made and leaves it when destroyed. The list, the terminal
 * level and the counts are shared by the whole process.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>
#include <map>

namespace engine {
namespace {

// A function-local static is built on first use, so a capture or log call during static
// initialization finds it ready.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

TerminalLevel terminalLevel = TerminalLevel::Warnings;
int errorCount = 0;
// Each distinct warning the terminal showed once, with how often it came.
std::map<std::string, int, std::less<>>& WarningCounts() {
    static std::map<std::string, int, std::less<>> counts;
    return counts;
}

// Not a pure query: at WarningsOnce it also counts the warning. Write calls it only when the line
// may be echoed, so warnings held back by a silent capture are not counted.
bool ShowOnTerminal(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Error: return true;
        case LogLevel::Debug: return terminalLevel == TerminalLevel::Debug;
        case LogLevel::Warning: break;
    }
    if (terminalLevel == TerminalLevel::Errors) return false;
    if (terminalLevel != TerminalLevel::WarningsOnce) return true;
    auto& counts = WarningCounts();
    // The map's std::less<> lets it look up a string_view without making a string first.
    auto it = counts.find(message);
    if (it == counts.end()) {
        counts.emplace(std::string(message), 1);
        return true;
    }
    ++it->second;
    return false;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "[debug] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Counted before any filtering, so errors that only a capture sees count too.
    if (level == LogLevel::Error) ++errorCount;
    // With no capture the line may go to the terminal; otherwise one echoing capture among them is
    // enough.
    bool echo = Captures().empty();
    for (LogCapture* capture : Captures()) {
        capture->entries_.push_back({level, std::string(message)});
        echo = echo || capture->echo_;
    }
    if (!echo || !ShowOnTerminal(level, message)) return;
    std::cerr << Prefix(level) << message << '\n';
}

void Log::SetTerminalLevel(TerminalLevel level) {
    terminalLevel = level;
    // Starts the counts over, so a warning already shown once is shown again.
    WarningCounts().clear();
}

// Matches exactly, case included, and leaves `level` untouched when it returns false.
bool Log::ParseTerminalLevel(std::string_view text, TerminalLevel& level) {
    constexpr std::pair<std::string_view, TerminalLevel> kNames[] = {{"error", TerminalLevel::Errors},
                                                                     {"once", TerminalLevel::WarningsOnce},
                                                                     {"warning", TerminalLevel::Warnings},
                                                                     {"debug", TerminalLevel::Debug}};
    for (const auto& [name, value] : kNames) {
        if (name != text) continue;
        level = value;
        return true;
    }
    return false;
}

void Log::PrintRepeats() {
    for (const auto& [message, count] : WarningCounts()) {
        // The count includes the showing itself: a warning that came three times prints as 3, and
        // one that came once is left out.
        if (count > 1) std::cerr << "[warning] " << count << " times: " << message << '\n';
    }
}
int Log::ErrorCount() { return errorCount; }
void Log::ResetErrorCount() { errorCount = 0; }

LogCapture::LogCapture(bool echo) : echo_(echo) { Captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = Captures();
    // Removes by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> result;
    for (const auto& entry : entries_) {
        if (entry.level == level) result.push_back(entry.message);
    }
    return result;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& entry) { return entry.level == level; }));
}

}  // namespace engine
