#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace gloam::testing {

// Called by the child once, when its first write is whole.
using Committed = std::function<void()>;

// Runs `writeForever` in a child process, which calls its argument after its first whole write and then writes
// on, and kills the child `delay` after that call. Fails when the child ends before its first commit or on its
// own before the kill.
inline ::testing::AssertionResult KillWriter(const std::function<void(const Committed&)>& writeForever,
                                             std::chrono::microseconds delay) {
    int started[2];
    if (::pipe(started) != 0) return ::testing::AssertionFailure() << "no pipe to the writer";
    const pid_t child = ::fork();
    if (child == -1) {
        ::close(started[0]);
        ::close(started[1]);
        return ::testing::AssertionFailure() << "the writer could not be forked";
    }
    if (child == 0) {
        ::close(started[0]);
        writeForever([pipe = started[1]] {
            char one = 1;
            if (::write(pipe, &one, 1) != 1) ::_exit(4);
        });
        ::_exit(5);
    }
    ::close(started[1]);
    char signal = 0;
    const bool committed = ::read(started[0], &signal, 1) == 1;
    ::close(started[0]);
    if (committed) std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return ::testing::AssertionFailure() << "the writer was not reaped";
    if (!committed) return ::testing::AssertionFailure() << "the writer failed before its first commit";
    if (!WIFSIGNALED(status)) {
        return ::testing::AssertionFailure() << "the writer stopped on its own with " << WEXITSTATUS(status);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace gloam::testing
