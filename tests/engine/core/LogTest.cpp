/*
 * Checks which lines reach stderr at each terminal level, and that a capture gets lines the
 * terminal holds back. The first test runs one fixed sequence of messages for every level name and
 * compares the whole stderr text, so order and counts both matter. Level and error count are set
 * through static calls and so carry over between tests, which is why the tests put the level back
 * to Warnings when they finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

using engine::Log;
using engine::TerminalLevel;

// What the terminal shows of two repeated warnings, a debug line and an error at each level.
TEST(LogTest, TheTerminalShowsWhatItsLevelLetsThroughAndCountsRepeatedWarnings) {
    struct Case {
        const char* level;
        std::string shown;
    };
    const Case cases[] = {
        {"error", "[error] broken\n"},
        {"once", "[warning] chatter\n[warning] other\n[error] broken\n[warning] 3 times: chatter\n"},
        {"warning", "[warning] chatter\n[warning] chatter\n[warning] other\n[warning] chatter\n[error] broken\n"},
        {"debug",
         "[warning] chatter\n[warning] chatter\n[debug] detail\n[warning] other\n[warning] chatter\n[error] broken\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TerminalLevel level;
        ASSERT_TRUE(Log::ParseTerminalLevel(c.level, level));
        Log::SetTerminalLevel(level);
        testing::internal::CaptureStderr();
        Log::Warning("chatter");
        Log::Warning("chatter");
        Log::Debug("detail");
        Log::Warning("other");
        Log::Warning("chatter");
        Log::Error("broken");
        // Only "once" still has something to say here: chatter came three times but was printed
        // once, so its total follows the error. The other warning came a single time and gets no
        // summary line.
        Log::PrintRepeats();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.shown);
    }
    TerminalLevel unchanged = TerminalLevel::Errors;
    EXPECT_FALSE(Log::ParseTerminalLevel("all", unchanged));
    Log::SetTerminalLevel(TerminalLevel::Warnings);
    // The error in each round was deliberate, so its count is cleared before other tests run.
    Log::ResetErrorCount();
}

TEST(LogTest, ACaptureGetsEveryLineWhateverTheTerminalShows) {
    Log::SetTerminalLevel(TerminalLevel::Errors);
    engine::LogCapture capture;
    Log::Warning("chatter");
    Log::Warning("chatter");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2);
    Log::SetTerminalLevel(TerminalLevel::Warnings);
}

}  // namespace
