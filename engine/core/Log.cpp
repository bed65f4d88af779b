#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>

namespace engine {
namespace {

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

bool verbose = false;
int errorCount = 0;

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
    if (level == LogLevel::Error) ++errorCount;
    bool echo = Captures().empty();
    for (LogCapture* capture : Captures()) {
        capture->entries_.push_back({level, std::string(message)});
        echo = echo || capture->echo_;
    }
    if (!echo || (level == LogLevel::Debug && !verbose)) return;
    std::cerr << Prefix(level) << message << '\n';
}

void Log::SetVerbose(bool value) { verbose = value; }
int Log::ErrorCount() { return errorCount; }
void Log::ResetErrorCount() { errorCount = 0; }

LogCapture::LogCapture(bool echo) : echo_(echo) { Captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = Captures();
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
