#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// What of the log the terminal shows: errors only; errors and each distinct warning once (the repeats counted
// for PrintRepeats); every warning; or every line, debug lines too.
enum class TerminalLevel { Errors, WarningsOnce, Warnings, Debug };

// The engine log. Lines go to stderr, as the terminal level lets them, unless a capture is active; captures
// and listeners always get every line.
class Log {
public:
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetTerminalLevel(TerminalLevel level);
    // Parses "error", "once", "warning" or "debug"; false for anything else.
    static bool ParseTerminalLevel(std::string_view text, TerminalLevel& level);
    // The warnings the terminal showed once that came again, with how often each came, to stderr.
    static void PrintRepeats();
    static int ErrorCount();
    static void ResetErrorCount();
};

// Records every log line while alive; nested captures all record. Tests read `entries`.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries_;
    bool echo_;
};

}  // namespace engine
